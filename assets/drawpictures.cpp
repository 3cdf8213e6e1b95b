// Draws the window's pictures as PNG files into the folder given on the command line.
// Run by the build; edit this file to change the artwork.
#include "HostTool.h"
#include "platform/SystemColours.h"
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <functional>

namespace {

// One palette for every picture, so the window and the About box match.
const QColor deepBlue(10, 42, 82);
const QColor navy(16, 60, 112);
const QColor blue(24, 92, 166);
const QColor brightBlue(52, 140, 228);
const QColor paleBlue(190, 222, 252);
const QColor glow(150, 215, 255);
const QColor mercury(232, 62, 62);

QImage canvas(int width, int height)
{
    // Premultiplied ARGB filled transparent: whatever a picture leaves unpainted stays see-through
    // in the PNG, so the pictures can lie over the window's own colours.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Called right after each QPainter is made. Without these hints the curves and text come out
// jagged, and so does the emblem image that aboutBackground draws onto its panel.
void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(qreal pixels, bool bold)
{
    // Always the family that hosttool::start checked, so a missing font has already stopped the
    // build. The size is rounded to whole pixels, and hinting is off so glyph shapes do not snap
    // to the pixel grid.
    QFont f(hosttool::fontFamily);
    f.setPixelSize(qRound(pixels));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to)
{
    // Both points have x 0, so the colour depends on y alone, whatever shape or x position is
    // filled with it.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QColor withAlpha(QColor c, int alpha)
{
    // Takes the colour by value, so the named palette constants are never changed. Alpha runs from
    // 0 to 255.
    c.setAlpha(alpha);
    return c;
}

// A disc of `colour` that fades out from `solid` (a fraction of the radius) to its edge: glows and shadows.
void softDisc(QPainter& p, QPointF centre, qreal radius, const QColor& colour, qreal solid)
{
    // The colour holds out to `solid` times the radius and then fades. With radius 47 and solid
    // 0.7 it is full out to 32.9 and gone at 47. save/restore keep the caller's pen and brush.
    QRadialGradient g(centre, radius);
    g.setColorAt(solid, colour);
    g.setColorAt(1, withAlpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Outline of a thermometer: a tube with rounded top standing on a round bulb.
QPainterPath thermometer(qreal centreX, qreal top, qreal tubeWidth, qreal height, qreal bulbRadius)
{
    QPainterPath tube;
    const qreal bulbCentreY = top + height - bulbRadius;
    // The tube reaches down to the bulb centre, so its rounded lower end is hidden inside the
    // bulb. A corner radius of half the width makes the top a semicircle.
    tube.addRoundedRect(QRectF(centreX - tubeWidth / 2, top, tubeWidth, bulbCentreY - top),
                        tubeWidth / 2, tubeWidth / 2);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(centreX, bulbCentreY), bulbRadius, bulbRadius);
    // united merges tube and bulb into one outline, so the pen draws no seam where they meet.
    return tube.united(bulb);
}

// A thermometer with its glass in `glass` and a red column up to `level` (0..1 of the tube).
void drawThermometer(QPainter& p, qreal centreX, qreal top, qreal tubeWidth, qreal height,
                     qreal bulbRadius, const QColor& glass, const QColor& outline, qreal level)
{
    p.save();
    // The pen grows with the tube but never drops below 1.2 pixels. The 8-wide button thermometer
    // gets 1.6.
    p.setPen(QPen(outline, qMax<qreal>(1.2, tubeWidth / 5)));
    p.setBrush(glass);
    p.drawPath(thermometer(centreX, top, tubeWidth, height, bulbRadius));

    // The column is a smaller thermometer, inset by 30% of the tube width on every side, so a rim
    // of glass shows around the red.
    const qreal inset = tubeWidth * 0.3;
    const qreal bulbCentreY = top + height - bulbRadius;
    // At level 0 the top sits at the bulb centre, at 1 it sits inset below the glass top. For
    // readSymbol (top 13, height 30, bulb 6, tube 8, level 0.5): bulb centre 37, inset 2.4, top 37
    // - 21.6 * 0.5 = 26.2.
    const qreal columnTop = bulbCentreY - (bulbCentreY - top - inset) * level;
    // This height and the bulb radius minus inset give the column the same bulb centre as the
    // glass: columnTop + height - radius works out to bulbCentreY.
    QPainterPath column = thermometer(centreX, columnTop, tubeWidth - 2 * inset,
                                      bulbCentreY + bulbRadius - inset - columnTop, bulbRadius - inset);
    p.setPen(Qt::NoPen);
    p.setBrush(mercury);
    p.drawPath(column);

    // Scale marks on the right of the tube.
    p.setPen(QPen(outline, qMax<qreal>(1.0, tubeWidth / 7), Qt::SolidLine, Qt::RoundCap));
    const qreal markX = centreX + tubeWidth / 2 + tubeWidth * 0.35;
    for (int i = 0; i < 4; ++i) {
        // Four marks start just below the rounded top and step down by a 3.5th of the straight
        // part. For readSymbol that span is 10, so the marks fall at 20.2, 23.1, 25.9 and 28.8,
        // all above the bulb top at 31.
        const qreal y = top + tubeWidth * 0.9 + i * (bulbCentreY - bulbRadius - top - tubeWidth) / 3.5;
        // Odd marks use 0.35 of the tube width and even ones 0.6, so long and short marks
        // alternate like a scale.
        p.drawLine(QPointF(markX, y), QPointF(markX + (i % 2 ? tubeWidth * 0.35 : tubeWidth * 0.6), y));
    }
    p.restore();
}

// A water drop standing on its round end.
QPainterPath drop(QPointF centre, qreal radius)
{
    QPainterPath path;
    // The tip is 2.1 radii above the centre, and the two cubics mirror each other. The arc runs
    // from 0° clockwise through -180°, along the lower half of the circle, so the path stays one
    // closed outline.
    path.moveTo(centre.x(), centre.y() - radius * 2.1);
    path.cubicTo(centre.x() + radius * 0.35, centre.y() - radius * 1.3, centre.x() + radius, centre.y() - radius * 0.6,
                 centre.x() + radius, centre.y());
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, -180);
    path.cubicTo(centre.x() - radius, centre.y() - radius * 0.6, centre.x() - radius * 0.35, centre.y() - radius * 1.3,
                 centre.x(), centre.y() - radius * 2.1);
    path.closeSubpath();
    return path;
}

// The round emblem of the program: a white disc holding the thermometer (and a drop for humidity).
void drawEmblem(QPainter& p, QPointF centre, qreal radius, bool humidity)
{
    p.save();
    // The halo's radius is 1.25 times the disc's and solid to 0.75 of that, about 0.94 of the disc
    // radius. It therefore shows as a glow fading just outside the white rim.
    softDisc(p, centre, radius * 1.25, withAlpha(glow, 90), 0.75);

    QLinearGradient face(0, centre.y() - radius, 0, centre.y() + radius);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(214, 232, 250));
    p.setBrush(face);
    p.setPen(QPen(QColor(255, 255, 255, 230), radius * 0.06));
    p.drawEllipse(centre, radius, radius);

    // The thermometer is 1.35 radii tall and centred vertically. With the drop it moves 0.2 radius
    // left, making room on the right.
    const qreal h = radius * 1.35;
    const qreal x = humidity ? centre.x() - radius * 0.2 : centre.x() - radius * 0.05;
    drawThermometer(p, x, centre.y() - h / 2, radius * 0.28, h, radius * 0.24, Qt::white, blue, 0.55);
    if (humidity) {
        p.setPen(Qt::NoPen);
        QLinearGradient water(0, centre.y() - radius * 0.1, 0, centre.y() + radius * 0.5);
        water.setColorAt(0, brightBlue.lighter(130));
        water.setColorAt(1, blue);
        p.setBrush(water);
        // The drop's centre is 0.45 radius right of and 0.22 below the emblem centre. Its tip is
        // 0.42 radius above its own centre.
        p.drawPath(drop(QPointF(centre.x() + radius * 0.45, centre.y() + radius * 0.22), radius * 0.2));
    }
    p.restore();
}

// Draws a white symbol: a picture button's (in the upper part of its 76 x 76 face) or a round icon's inside.
using Symbol = std::function<void(QPainter&)>;

QPen whitePen(qreal width)
{
    // Round caps and joins soften the ends and corners of the white strokes.
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void readSymbol(QPainter& p)
{
    // Thermometer with an arrow pointing into it: the settings come from the logger.
    drawThermometer(p, 44, 13, 8, 30, 6, withAlpha(Qt::white, 60), Qt::white, 0.5);
    p.setPen(whitePen(2.6));
    p.drawLine(QPointF(22, 31), QPointF(33, 31));
    QPainterPath head;
    head.moveTo(36.5, 31);
    head.lineTo(30.5, 26);
    head.lineTo(30.5, 36);
    head.closeSubpath();
    p.setBrush(Qt::white);
    // A thin pen with round joins over the white fill rounds the corners of the arrowhead.
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(head);
}

void saveSymbol(QPainter& p)
{
    // A floppy disk: body with a cut corner, a shutter at the top and a label below.
    const QRectF body(25, 14, 26, 27);
    QPainterPath outline;
    // The top-right corner is cut 5 pixels diagonally. The other three corners are rounded with a
    // 2.5-pixel quadratic curve.
    outline.moveTo(body.left() + 2.5, body.top());
    outline.lineTo(body.right() - 5, body.top());
    outline.lineTo(body.right(), body.top() + 5);
    outline.lineTo(body.right(), body.bottom() - 2.5);
    outline.quadTo(body.right(), body.bottom(), body.right() - 2.5, body.bottom());
    outline.lineTo(body.left() + 2.5, body.bottom());
    outline.quadTo(body.left(), body.bottom(), body.left(), body.bottom() - 2.5);
    outline.lineTo(body.left(), body.top() + 2.5);
    outline.quadTo(body.left(), body.top(), body.left() + 2.5, body.top());
    outline.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(outline);

    p.setBrush(blue);
    p.drawRoundedRect(QRectF(body.left() + 6, body.top(), 13, 9), 1.2, 1.2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(body.left() + 14.5, body.top() + 1.8, 2.8, 5.4));
    p.setBrush(withAlpha(blue, 200));
    p.drawRoundedRect(QRectF(body.left() + 4, body.top() + 14, 18, 10), 1.5, 1.5);
    p.setPen(QPen(withAlpha(Qt::white, 170), 1.1));
    p.drawLine(QPointF(body.left() + 7, body.top() + 17.5), QPointF(body.left() + 19, body.top() + 17.5));
    p.drawLine(QPointF(body.left() + 7, body.top() + 20.5), QPointF(body.left() + 16, body.top() + 20.5));
}

// A curved arrow that turns back to the left, fitted into `box`.
void backArrow(QPainter& p, const QRectF& box)
{
    // Every coordinate is a fraction of the box, so the arrow scales. The stroke leaves at 28% of
    // the height, bulges out to 1.02 of the width in a cubic and comes back along the bottom.
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath curve;
    curve.moveTo(box.left() + w * 0.38, box.top() + h * 0.28);
    curve.lineTo(box.left() + w * 0.62, box.top() + h * 0.28);
    curve.cubicTo(box.left() + w * 1.02, box.top() + h * 0.28, box.left() + w * 1.02, box.top() + h * 0.98,
                  box.left() + w * 0.62, box.top() + h * 0.98);
    curve.lineTo(box.left() + w * 0.3, box.top() + h * 0.98);
    p.setPen(whitePen(w * 0.13));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);

    QPainterPath head;
    // The head's point sits on the box's left edge at the stroke's height (0.28). Its base spans 0
    // to 0.56 of the height at 0.44 of the width.
    head.moveTo(box.left(), box.top() + h * 0.28);
    head.lineTo(box.left() + w * 0.44, box.top());
    head.lineTo(box.left() + w * 0.44, box.top() + h * 0.56);
    head.closeSubpath();
    p.setPen(QPen(Qt::white, w * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(head);
}

void backSymbol(QPainter& p)
{
    // The same 26-wide span as the floppy body, centred on the face's middle at 38.
    backArrow(p, QRectF(25, 15, 26, 24));
}

void drawWord(QPainter& p, const QRectF& box, const QString& word)
{
    p.setFont(font(13, true));
    p.setPen(withAlpha(deepBlue, 110));
    // A translucent dark copy one pixel lower goes first as a shadow. The white text drawn after
    // covers all of it but the lower edge.
    p.drawText(box.translated(0, 1), Qt::AlignHCenter | Qt::AlignVCenter, word);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, word);
}

// A round glossy button; the pressed look is lighter and glows.
QImage roundButton(const Symbol& symbol, const QString& word, bool pressed)
{
    QImage image = canvas(76, 76);
    QPainter p(&image);
    smooth(p);
    const QPointF centre(38, 38);

    // Pressed, a glow fills the whole 38 radius. Otherwise a dark disc 2 pixels lower shows as a
    // shadow under the face's bottom edge.
    if (pressed)
        softDisc(p, centre, 38, withAlpha(glow, 210), 0.78);
    else
        softDisc(p, QPointF(38, 40), 37, withAlpha(deepBlue, 120), 0.82); // shadow under the button

    // Radius 33 leaves 5 pixels of the 38 for the glow or the shadow around the face.
    const qreal radius = 33;
    p.setPen(QPen(withAlpha(Qt::white, pressed ? 255 : 215), 2.4));
    QLinearGradient face(0, centre.y() - radius, 0, centre.y() + radius);
    face.setColorAt(0, pressed ? QColor(128, 196, 255) : brightBlue);
    face.setColorAt(0.55, pressed ? QColor(78, 160, 240) : QColor(32, 110, 196));
    face.setColorAt(1, pressed ? QColor(52, 128, 214) : navy);
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);

    // Gloss on the upper half.
    QPainterPath gloss;
    // The gloss ellipse runs from 0.94 radius above the centre to just above the centre. Its
    // gradient fades to nothing at the centre line.
    gloss.addEllipse(QRectF(centre.x() - radius * 0.78, centre.y() - radius * 0.94, radius * 1.56, radius * 0.95));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(centre.y() - radius, centre.y(), withAlpha(Qt::white, pressed ? 110 : 85),
                        withAlpha(Qt::white, 0)));
    p.drawPath(gloss);

    // The symbol and then the word come after the face and gloss, so they lie on top.
    symbol(p);
    drawWord(p, QRectF(0, 45, 76, 16), word);
    return image;
}

// The About box's Back button: the arrow and the word on a blue square.
QImage squareButton(bool pressed)
{
    QImage image = canvas(76, 76);
    QPainter p(&image);
    smooth(p);
    // Inset by one pixel, so the 1.5-wide pen stays inside the 76-pixel image.
    const QRectF square(1, 1, 74, 74);
    p.setPen(QPen(withAlpha(Qt::white, pressed ? 235 : 150), 1.5));
    p.setBrush(vertical(0, 76, pressed ? QColor(120, 190, 255) : brightBlue,
                        pressed ? QColor(56, 134, 220) : QColor(22, 84, 156)));
    p.drawRoundedRect(square, 9, 9);
    p.setPen(Qt::NoPen);
    // A highlight over the upper half, fading to transparent halfway down.
    p.setBrush(vertical(1, 38, withAlpha(Qt::white, pressed ? 95 : 60), withAlpha(Qt::white, 0)));
    p.drawRoundedRect(QRectF(3, 3, 70, 34), 7, 7);
    backSymbol(p);
    drawWord(p, QRectF(0, 45, 76, 16), "Back");
    return image;
}

// The small icons on the title band: white on a transparent ground.
QImage roundIcon(const Symbol& inside)
{
    QImage image = canvas(36, 36);
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(Qt::white, 2.2));
    p.setBrush(withAlpha(Qt::white, 38));
    // A ring of radius 16 with a 2.2 pen reaches 17.1 from the centre, inside the 18 of the
    // 36-pixel image.
    p.drawEllipse(QPointF(18, 18), 16, 16);
    inside(p);
    return image;
}

QImage aboutIcon()
{
    return roundIcon([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A dot above a rounded bar, centred on x 18.
        p.drawEllipse(QPointF(18, 10.5), 2.3, 2.3);
        p.drawRoundedRect(QRectF(16, 15, 4, 13), 1.6, 1.6);
    });
}

QImage helpIcon()
{
    return roundIcon([](QPainter& p) {
        p.setPen(Qt::white);
        p.setFont(font(21, true));
        p.drawText(QRectF(0, 0, 36, 36), Qt::AlignCenter, "?");
    });
}

QImage minimiseIcon()
{
    QImage image = canvas(24, 24);
    QPainter p(&image);
    smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A single bar low in the 24-pixel image.
    p.drawRoundedRect(QRectF(4, 15, 16, 3.2), 1.6, 1.6);
    return image;
}

QImage closeIcon()
{
    QImage image = canvas(23, 24);
    QPainter p(&image);
    smooth(p);
    p.setPen(whitePen(3));
    // Two crossing strokes from 5 to 18 on both axes.
    p.drawLine(QPointF(5, 5.5), QPointF(18, 18.5));
    p.drawLine(QPointF(18, 5.5), QPointF(5, 18.5));
    return image;
}

// A light rounded panel sunk into the blue frame by a thin dark rim.
void drawPanel(QPainter& p, const QRectF& panel, qreal radius, int rimAlpha, const QColor& top, const QColor& bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(deepBlue, rimAlpha));
    // The rim comes first, grown by 1.5 on three sides and 2.5 below. The panel then covers all of
    // it but that edge, so the rim looks thicker at the bottom.
    p.drawRoundedRect(panel.adjusted(-1.5, -1.5, 1.5, 2.5), radius + 1, radius + 1);
    p.setBrush(vertical(panel.top(), panel.bottom(), top, bottom));
    p.drawRoundedRect(panel, radius, radius);
}

// Soft curves across a band, for depth.
void drawWaves(QPainter& p, const QRectF& area, int alpha)
{
    p.save();
    // The clip keeps the curves inside the area, and restore removes it again.
    p.setClipRect(area);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath wave;
        // The three curves start at 55%, 71% and 87% of the height. Each later one is a pixel
        // wider (1.4, 2.4, 3.4) and 6 alpha fainter.
        const qreal y = area.top() + area.height() * (0.55 + 0.16 * i);
        wave.moveTo(area.left(), y);
        wave.cubicTo(area.left() + area.width() * 0.3, y - area.height() * 0.5, area.left() + area.width() * 0.6,
                     y + area.height() * 0.45, area.right(), y - area.height() * (0.2 + 0.1 * i));
        p.setPen(QPen(withAlpha(Qt::white, alpha - 6 * i), 1.4 + i));
        p.drawPath(wave);
    }
    p.restore();
}

// The main window's background: title band, left strip for the buttons, light area under the groups.
QImage background(const QString& program, const QString& edition, bool humidity)
{
    QImage image = canvas(978, 789);
    QPainter p(&image);
    smooth(p);

    // The blue frame.
    p.fillRect(image.rect(), vertical(0, 789, blue, navy));

    // Title band.
    const QRectF band(0, 0, 978, 90);
    p.fillRect(band, vertical(0, 90, QColor(20, 74, 136), deepBlue));
    p.fillRect(QRectF(0, 0, 978, 44), vertical(0, 44, withAlpha(Qt::white, 34), withAlpha(Qt::white, 6)));
    drawWaves(p, QRectF(380, 0, 400, 90), 26);
    // A 2-pixel glowing line at 88 to 90 marks the band's lower edge.
    p.fillRect(QRectF(0, 88, 978, 2), vertical(88, 90, withAlpha(glow, 200), withAlpha(brightBlue, 120)));

    // Radius 28 around y 45 keeps the emblem and most of its halo within the 90-pixel band.
    drawEmblem(p, QPointF(50, 45), 28, humidity);
    p.setFont(font(32, true));
    // The name is drawn twice: a dark copy 1 right and 2 down, then white over it.
    p.setPen(withAlpha(deepBlue, 160));
    p.drawText(QPointF(98, 49), program);
    p.setPen(Qt::white);
    p.drawText(QPointF(97, 47), program);
    p.setFont(font(16, false));
    p.setPen(paleBlue);
    p.drawText(QPointF(99, 72), edition);

    // Left strip: a slightly lighter column with a recess behind each button.
    const QRectF strip(0, 90, 152, 699);
    p.fillRect(strip, vertical(90, 789, QColor(30, 104, 182), QColor(18, 66, 124)));
    // A 2-pixel dark line forms the strip's right edge at 150 to 152.
    p.fillRect(QRectF(150, 90, 2, 699), withAlpha(deepBlue, 120));
    for (qreal top : {168.0, 284.0}) {
        // The buttons' tops are at 168 and 284. Their centres are half of the 76-pixel button
        // lower, at x 92.
        const QPointF centre(92, top + 38);
        softDisc(p, centre, 47, withAlpha(deepBlue, 150), 0.7);
        p.setPen(QPen(withAlpha(Qt::white, 40), 1));
        p.setBrush(Qt::NoBrush);
        // A faint ring at 41, just outside the button's 37-pixel shadow disc.
        p.drawEllipse(centre, 41, 41);
    }
    drawWaves(p, QRectF(0, 560, 152, 229), 18);

    // Light area under the groups, in their own colour, so they show as no patches on it.
    drawPanel(p, QRectF(153, 97, 799, 666), 6, 120, platform::menuColour(), platform::menuColour());
    return image;
}

// The About box's background: a light panel with the program's name, the Back button's blue area on the right.
QImage aboutBackground(const char* name, const char* description, bool humidity)
{
    QImage image = canvas(502, 208);
    QPainter p(&image);
    smooth(p);
    p.fillRect(image.rect(), vertical(0, 208, blue, deepBlue));
    p.fillRect(QRectF(0, 0, 502, 2), withAlpha(glow, 160));

    drawPanel(p, QRectF(7, 7, 378, 194), 5, 140, QColor(246, 247, 249), QColor(222, 227, 234));

    // The emblem goes onto a blue disc in an image of its own, so the white emblem shows on the
    // light panel. The inner painter's scope ends it before that image is drawn.
    QImage emblem = canvas(72, 72);
    {
        QPainter e(&emblem);
        smooth(e);
        e.setPen(Qt::NoPen);
        e.setBrush(vertical(0, 72, brightBlue, navy));
        e.drawEllipse(QPointF(36, 36), 34, 34);
        drawEmblem(e, QPointF(36, 36), 26, humidity);
    }
    p.drawImage(QPointF(24, 28), emblem);

    p.setPen(navy);
    p.setFont(font(28, true));
    p.drawText(QPointF(112, 64), name);
    p.setPen(QColor(80, 94, 112));
    p.setFont(font(15, false));
    p.drawText(QPointF(113, 90), "Version 1.0");

    p.fillRect(QRectF(24, 122, 344, 1), withAlpha(blue, 120));
    p.setPen(QColor(52, 64, 80));
    p.setFont(font(12, false));
    p.drawText(QPointF(24, 156), description);

    // The Back button's area.
    const QRectF area(392, 7, 103, 194);
    // The Back button's area, 392 to 495, leaves the same 7-pixel border as the panel.
    p.setBrush(vertical(area.top(), area.bottom(), QColor(28, 100, 178), QColor(16, 62, 116)));
    p.setPen(QPen(withAlpha(Qt::white, 40), 1));
    p.drawRoundedRect(area, 5, 5);
    drawWaves(p, area, 20);
    return image;
}

QImage veil()
{
    // One flat translucent grey fills the whole image; nothing is painted on it.
    QImage image(979, 789, QImage::Format_ARGB32);
    image.fill(QColor(174, 166, 166, 63));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the folder. The exit code is 2 for wrong usage or a missing font and 1
    // for file errors.
    const auto application = hosttool::start(argc, argv, 1, "drawpictures <output folder>");
    if (!application)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "drawpictures: cannot create %s\n", argv[1]);
        return 1;
    }

    // Every picture is drawn before any is written. The two editions get their own background and
    // About background, while the buttons and icons are shared.
    const std::pair<const char*, QImage> pictures[] = {
        {"rodazod-background.png", background("Rodazod", "Temperature & Humidity Data Logger Settings", true)},
        {"measuretemp-background.png", background("MeasureTemp", "Temperature Data Logger Settings", false)},
        {"read.png", roundButton(readSymbol, "Read", false)},
        {"read-pressed.png", roundButton(readSymbol, "Read", true)},
        {"save.png", roundButton(saveSymbol, "Save", false)},
        {"save-pressed.png", roundButton(saveSymbol, "Save", true)},
        {"back.png", roundButton(backSymbol, "Back", false)},
        {"back-pressed.png", roundButton(backSymbol, "Back", true)},
        {"about.png", aboutIcon()},
        {"help.png", helpIcon()},
        {"min.png", minimiseIcon()},
        {"close.png", closeIcon()},
        {"veil.png", veil()},
        {"rodazod-about-background.png",
         aboutBackground("Rodazod", "Settings tool for temperature and humidity data loggers", true)},
        {"measuretemp-about-background.png",
         aboutBackground("MeasureTemp", "Settings tool for temperature data loggers", false)},
        {"about-back.png", squareButton(false)},
        {"about-back-pressed.png", squareButton(true)},
    };
    for (const auto& [name, image] : pictures) {
        // The loop stops at the first file that cannot be written, and files already written stay
        // in place.
        if (!image.save(folder.filePath(name), "PNG")) {
            std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(folder.filePath(name)));
            return 1;
        }
    }
    return 0;
}
