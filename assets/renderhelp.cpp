// Renders the help document from its HTML source into a PDF file.
// usage: renderhelp <source.html> <picture folder> <output.pdf>
// Images named in the source are taken from the picture folder.
#include "HostTool.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv)
{
    const auto application = hosttool::start(argc, argv, 3, "renderhelp <source.html> <picture folder> <output.pdf>");
    if (!application)
        return 2;

    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "renderhelp: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    QFont font(hosttool::fontFamily);
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    // The source names pictures by file name; give the document those of the picture folder.
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    for (const QString& name : pictures.entryList({"*.png"}, QDir::Files))
        document.addResource(QTextDocument::ImageResource, QUrl(name), QImage(pictures.filePath(name)));
    document.setHtml(QString::fromUtf8(source.readAll()));

    const QString output = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(QFileInfo(output).absolutePath());
    QFile::remove(output); // so a failed print cannot leave the last build's document looking current
    QPdfWriter pdf(output);
    pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator("Rodazod");
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    document.print(&pdf);
    if (QFileInfo(output).size() == 0) {
        std::fprintf(stderr, "renderhelp: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
