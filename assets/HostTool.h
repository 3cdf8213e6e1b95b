// Shared by the build-time tools that draw the pictures and render the help document.
#pragma once
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace hosttool {

// The one font family of all artwork and of the help document.
inline const char* const fontFamily = "DejaVu Sans";

// Starts Qt without a display. Returns null, after a message, when the command line does not hold
// `arguments` arguments or the font is missing: the build fails rather than draw with another font.
inline std::unique_ptr<QGuiApplication> start(int& argc, char** argv, int arguments, const char* usage)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    if (argc != arguments + 1) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return nullptr;
    }
    if (!QFontDatabase::families().contains(fontFamily)) {
        std::fprintf(stderr, "%s: the font family %s is missing (Debian package fonts-dejavu-core)\n", argv[0],
                     fontFamily);
        return nullptr;
    }
    return application;
}

} // namespace hosttool
