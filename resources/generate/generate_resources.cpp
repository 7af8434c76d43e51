// Build tool: draws the package's installed pictures (Windows bitmaps under
// the .kvb and .kmp names that the programs load) and synthesises its short
// sounds (16-bit PCM WAV files), into the folder given as the argument.
//
//   wait pictures (top-left corner of the main forms, 56 x 64):
//     kovawaic.kvb morning, kovachok.kvb midday, kovawait.kvb afternoon,
//     kovawaik.kvb evening;
//   kovawait.kmp farewell picture of the program menu; kovaspri, kovasumm,
//   kovaautu, kovaview.kmp the seasons of the start-up splash; kovabrek.kmp
//   the picture shown while a long computation runs; kovavill.kmp the
//   analysis guide's farewell; kovajmap.kmp a map background;
//   kovawelc, kovaglas, kovadrum, kovagotm, kovagood.wav;
//   the help documents kovahelp, kovahyou, kovachis.pdf from the texts of
//   the same names in the help folder given as the second argument.
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// The output folder. main sets it before anything is drawn; save, save_wav and write_help put it
// before their file names.
std::string folder;

bool save(const QImage& image, const char* name)
{
    std::string path = folder + "/" + name;
    // The format is named outright because Qt would otherwise take it from the file's suffix, and
    // .kvb and .kmp are none that it knows.
    if (!image.save(QString::fromStdString(path), "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// A picture of w x h drawn by `draw` on a vertical gradient sky.
QImage picture(int w, int h, QColor top, QColor bottom, const std::function<void(QPainter&)>& draw)
{
    // A new QImage holds undefined pixels; the gradient below covers the whole area before `draw`
    // runs, so a drawing need not paint its own background.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(0, 0, w, h, sky);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
    // The painter is ended before the image is returned, so that none is still active on it.
    p.end();
    return image;
}

// The rays start 3 pixels outside the disc and are 5 long: with r = 9 they run from 12 to 17
// pixels from the centre. Eight rays stand 45 degrees apart, the first pointing right.
void sun(QPainter& p, QPointF centre, double r, QColor colour, int rays)
{
    p.setPen(QPen(colour, 2));
    for (int i = 0; i < rays; ++i) {
        double a = 2 * M_PI * i / rays;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * (r + 3),
                   centre + QPointF(std::cos(a), std::sin(a)) * (r + 8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, r, r);
}

// Fills everything from a gently waved line near `top` down to the lower edge, so it hides what
// was drawn there before. With w = 56 and top = 48 the line runs from (0, 48) to (56, 46). Draw
// the sun or moon first if it is to sink behind the hill.
void ground(QPainter& p, int w, int h, int top, QColor colour)
{
    QPainterPath hill;
    hill.moveTo(0, top);
    hill.cubicTo(w * 0.3, top - 6, w * 0.6, top + 6, w, top - 2);
    hill.lineTo(w, h);
    hill.lineTo(0, h);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(hill);
}

// The crescent is a full disc partly covered by a second one in the colour `sky`. With r = 10 the
// second disc lies 5 pixels to the right and 3 up, which leaves the lit part at the lower left.
void moon(QPainter& p, QPointF centre, double r, QColor sky)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 240, 170));
    p.drawEllipse(centre, r, r);
    p.setBrush(sky);
    p.drawEllipse(centre + QPointF(r * 0.5, -r * 0.3), r, r);
}

void stars(QPainter& p, const std::vector<QPointF>& at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 220));
    for (const QPointF& s : at) p.drawEllipse(s, 1.2, 1.2);
}

// Scatters dots by a linear congruential generator. The same seed gives the same places on every
// run, so the pictures can be reproduced; the unsigned arithmetic wraps round by definition.
void blossoms(QPainter& p, int w, int h, QColor petal, int count, unsigned seed)
{
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped before the remainder is taken. x and y each use a step of their own.
        double x = (seed >> 8) % static_cast<unsigned>(w);
        seed = seed * 1103515245u + 12345u;
        double y = (seed >> 8) % static_cast<unsigned>(h);
        p.drawEllipse(QPointF(x, y), 3, 3);
    }
}

// `base` is the middle of the trunk's foot. For height 150 the trunk is 67.5 high and the crown
// reaches from 52.5 to 142.5 above the foot, so the two overlap; the crown is painted second to
// cover the trunk's top.
void tree(QPainter& p, QPointF base, double height, QColor crown)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(QRectF(base.x() - 5, base.y() - height * 0.45, 10, height * 0.45));
    p.setBrush(crown);
    p.drawEllipse(QPointF(base.x(), base.y() - height * 0.65), height * 0.35, height * 0.3);
}

// `base` is the lower left corner of the wall. With base (30, 130) and size 50 the wall spans y
// 100 to 130, the roof runs from x 25 to 85, a tenth of the size over on either side, and its
// ridge is at (55, 80).
void house(QPainter& p, QPointF base, double size, QColor wall, QColor roof)
{
    p.setPen(QPen(QColor(60, 40, 30), 1));
    p.setBrush(wall);
    p.drawRect(QRectF(base.x(), base.y() - size * 0.6, size, size * 0.6));
    p.setBrush(roof);
    QPolygonF r;
    r << QPointF(base.x() - size * 0.1, base.y() - size * 0.6) << QPointF(base.x() + size / 2, base.y() - size)
      << QPointF(base.x() + size * 1.1, base.y() - size * 0.6);
    p.drawPolygon(r);
    p.setBrush(QColor(250, 230, 140));
    p.drawRect(QRectF(base.x() + size * 0.35, base.y() - size * 0.4, size * 0.3, size * 0.25));
}

void waves(QPainter& p, int w, int top, int h, QColor sea)
{
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    // `h` is the y of the picture's lower edge, not the height of the sea, hence the subtraction.
    p.drawRect(0, top, w, h - top);
    p.setPen(QPen(QColor(240, 250, 255), 2));
    // Every other row of crests is shifted by 12 pixels. With top = 160 the rows are 168, 182, 196
    // and so on; 168 / 14 = 12 is even and starts at x 0, 182 / 14 = 13 is odd and starts at 12.
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of an ellipse.
    for (int row = top + 8; row < h; row += 14)
        for (int x = (row / 14 % 2) * 12; x < w; x += 28) p.drawArc(QRectF(x, row, 16, 8), 0, 180 * 16);
}

// Two trees on a meadow under falling petals or leaves (spring, autumn).
QImage trees(QColor top, QColor bottom, QColor meadow, std::pair<QColor, QColor> crowns, QColor falling, int count,
             unsigned seed)
{
    // Painted from back to front: the meadow, the trees standing on it, and the petals last so
    // that they also fall across the crowns.
    return picture(240, 240, top, bottom, [&](QPainter& p) {
        ground(p, 240, 240, 190, meadow);
        tree(p, QPointF(75, 200), 150, crowns.first);
        tree(p, QPointF(178, 205), 120, crowns.second);
        blossoms(p, 240, 240, falling, count, seed);
    });
}

// Each result is joined with &=, which does not short-circuit: after a failed file the remaining
// pictures are still drawn, and every failure gets its own message from save.
bool draw_pictures()
{
    bool ok = true;
    const int ww = 56, wh = 64;
    ok &= save(picture(ww, wh, QColor(255, 214, 170), QColor(180, 220, 255),
                       [&](QPainter& p) {
                           // The disc reaches down to y 53 and the ground begins at about 48, so
                           // the hill painted next hides the sun's lower edge.
                           sun(p, QPointF(20, 44), 9, QColor(255, 150, 40), 8);
                           ground(p, ww, wh, 48, QColor(70, 150, 70));
                       }),
               "kovawaic.kvb");
    ok &= save(picture(ww, wh, QColor(60, 140, 240), QColor(170, 215, 255),
                       [&](QPainter& p) {
                           sun(p, QPointF(28, 20), 10, QColor(255, 220, 40), 12);
                           ground(p, ww, wh, 50, QColor(60, 160, 60));
                       }),
               "kovachok.kvb");
    ok &= save(picture(ww, wh, QColor(120, 160, 230), QColor(255, 200, 140),
                       [&](QPainter& p) {
                           sun(p, QPointF(38, 34), 9, QColor(255, 120, 30), 10);
                           ground(p, ww, wh, 50, QColor(80, 130, 60));
                       }),
               "kovawait.kvb");
    const QColor night(20, 24, 70);
    ok &= save(picture(ww, wh, night, QColor(50, 50, 110),
                       [&](QPainter& p) {
                           moon(p, QPointF(34, 20), 10, night);
                           stars(p, {{8, 8}, {14, 30}, {48, 40}, {6, 42}, {24, 6}});
                           ground(p, ww, wh, 52, QColor(20, 50, 30));
                       }),
               "kovawaik.kvb");

    ok &= save(picture(240, 240, QColor(250, 160, 90), QColor(255, 225, 160),
                       [](QPainter& p) {
                           sun(p, QPointF(120, 140), 34, QColor(255, 90, 40), 16);
                           // The sun's disc reaches from y 106 to 174 and the sea starts at 160,
                           // so painting the waves second makes the sun stand half sunk at the
                           // horizon.
                           waves(p, 240, 160, 240, QColor(40, 90, 170));
                       }),
               "kovawait.kmp");
    ok &= save(trees(QColor(170, 210, 255), QColor(235, 245, 255), QColor(120, 190, 90),
                     {QColor(255, 190, 210), QColor(250, 175, 200)}, QColor(255, 160, 190), 40, 7),
               "kovaspri.kmp");
    ok &= save(picture(240, 240, QColor(30, 120, 230), QColor(150, 210, 255),
                       [](QPainter& p) {
                           sun(p, QPointF(180, 60), 26, QColor(255, 215, 0), 14);
                           waves(p, 240, 150, 240, QColor(20, 110, 200));
                       }),
               "kovasumm.kmp");
    ok &= save(trees(QColor(140, 170, 220), QColor(250, 220, 170), QColor(150, 110, 60),
                     {QColor(220, 90, 30), QColor(240, 170, 40)}, QColor(200, 70, 20), 30, 11),
               "kovaautu.kmp");
    ok &= save(picture(240, 240, QColor(110, 140, 190), QColor(225, 235, 250),
                       [](QPainter& p) {
                           QPolygonF mountain;
                           mountain << QPointF(10, 200) << QPointF(120, 60) << QPointF(230, 200);
                           p.setPen(Qt::NoPen);
                           p.setBrush(QColor(90, 100, 140));
                           p.drawPolygon(mountain);
                           QPolygonF snow;
                           // The outer points follow the mountain's slopes to within two pixels:
                           // at y 106 the left slope is at x 83.9 and the cap at 82. The last
                           // point, (120, 96), cuts the notch into the cap's lower edge, so moving
                           // the peak means moving these points too.
                           snow << QPointF(82, 106) << QPointF(120, 60) << QPointF(158, 106) << QPointF(120, 96);
                           p.setBrush(Qt::white);
                           p.drawPolygon(snow);
                           ground(p, 240, 240, 200, QColor(245, 248, 255));
                           // The petal routine serves as snowfall here, with white dots over
                           // mountain and ground alike.
                           blossoms(p, 240, 240, Qt::white, 50, 3);
                       }),
               "kovaview.kmp");
    ok &= save(picture(184, 150, QColor(250, 240, 220), QColor(235, 215, 185),
                       [](QPainter& p) {
                           // A cup of tea while the numbers are worked out.
                           p.setPen(QPen(QColor(90, 60, 40), 3));
                           p.setBrush(QColor(255, 255, 255));
                           p.drawRoundedRect(QRectF(50, 60, 70, 60), 8, 8);
                           // Without a brush the handle is only an outline; filled, it would paint
                           // over the side of the cup, which it overlaps from x 112 to 120.
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(QRectF(112, 72, 26, 30));
                           p.setBrush(QColor(150, 190, 90));
                           p.drawEllipse(QRectF(52, 52, 66, 16));
                           p.setPen(QPen(QColor(160, 160, 160), 2));
                           // Each arc starts at 90 degrees, the top, and turns 180 degrees
                           // anticlockwise, giving the left half of a tall ellipse. The three
                           // stand at x 62, 78 and 94.
                           for (int i = 0; i < 3; ++i) p.drawArc(QRectF(62 + 16 * i, 20, 10, 28), 90 * 16, 180 * 16);
                           p.setPen(QPen(QColor(120, 80, 50), 4));
                           p.drawLine(30, 128, 154, 128);
                       }),
               "kovabrek.kmp");
    ok &= save(picture(240, 160, QColor(150, 200, 250), QColor(230, 240, 250),
                       [](QPainter& p) {
                           ground(p, 240, 160, 120, QColor(110, 170, 80));
                           house(p, QPointF(30, 130), 50, QColor(240, 230, 200), QColor(170, 60, 40));
                           house(p, QPointF(100, 126), 40, QColor(230, 220, 190), QColor(60, 80, 140));
                           house(p, QPointF(160, 132), 56, QColor(245, 235, 210), QColor(150, 90, 40));
                           tree(p, QPointF(222, 130), 60, QColor(50, 130, 60));
                       }),
               "kovavill.kmp");
    ok &= save(picture(320, 360, QColor(170, 210, 240), QColor(150, 195, 235),
                       [](QPainter& p) {
                           p.setPen(QPen(QColor(120, 160, 200), 1));
                           // The grid starts at 0 and stops short of the far edges, since a line
                           // at x 320 or y 360 would lie outside the pixels.
                           for (int x = 0; x < 320; x += 40) p.drawLine(x, 0, x, 360);
                           for (int y = 0; y < 360; y += 40) p.drawLine(0, y, 320, y);
                           p.setPen(QPen(QColor(60, 80, 110), 2));
                           p.setBrush(Qt::NoBrush);
                           p.drawRect(250, 280, 60, 70);
                       }),
               "kovajmap.kmp");
    return ok;
}

// ---- sounds -------------------------------------------------------------------

constexpr int kRate = 22050;

// Writes the low byte first, as WAV files need, whatever the byte order of the machine: 22050 is
// 0x5622 and goes out as 22 56.
void put16(std::string& out, uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// The low half goes first, so that together with put16 all four bytes run from lowest to highest:
// 22050 becomes 22 56 00 00.
void put32(std::string& out, uint32_t v)
{
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// The samples are turned into bytes first, because the header written before them holds their
// length. Samples are expected in -1 to 1.
bool save_wav(const std::vector<double>& samples, const char* name)
{
    std::string data;
    for (double s : samples) {
        // Without the limit a sample of 1.2 would give 36000, which does not fit in 16 signed bits
        // and would flip its sign.
        double c = std::max(-1.0, std::min(1.0, s));
        // Full scale is 30000, a little below the largest value, 32767. The cast to unsigned keeps
        // the bit pattern: -1.0 gives -30000, stored as 0x8AD0.
        put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 30000))));
    }
    std::string out = "RIFF";
    // The RIFF size counts all that follows this field: 4 bytes of "WAVE", 24 of the format chunk,
    // 8 of the data chunk's head, then the samples.
    put32(out, static_cast<uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    // The length of the format chunk's body, the fields from here up to "data"; it changes if a
    // field is added.
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    // Bytes per second: the rate times the 2 bytes of one mono sample. This and the two fields
    // below must change together with the sample width or the number of channels.
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    // Two bytes a sample make this length even, so the chunk needs no padding byte.
    put32(out, static_cast<uint32_t>(data.size()));
    out += data;
    std::string path = folder + "/" + name;
    std::ofstream f(path, std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A file that could not be opened leaves the stream failed and the write does nothing, so this
    // one test covers both cases.
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Notes one after another: frequency in Hz and length in seconds; each with
// a quick attack and an exponential decay, partials for a bell-like tone.
std::vector<double> melody(const std::vector<std::pair<double, double>>& notes, double decay, double bright)
{
    std::vector<double> out;
    for (auto [freq, len] : notes) {
        int n = static_cast<int>(len * kRate);
        for (int i = 0; i < n; ++i) {
            // Time starts again at 0 for every note, so each has its own attack and decay; a note
            // of 0.5 s is 11025 samples.
            double t = static_cast<double>(i) / kRate;
            // The level climbs from 0 over the first 5 ms, about 110 samples, because a tone
            // starting at full level would click.
            double env = std::min(1.0, t / 0.005) * std::exp(-t * decay);
            // The upper partials lie slightly off 2 and 3 times the pitch; exact multiples would
            // sound more like an organ than a bell.
            double s = std::sin(2 * M_PI * freq * t) + bright * std::sin(2 * M_PI * 2.01 * freq * t) +
                       bright * 0.5 * std::sin(2 * M_PI * 3.02 * freq * t);
            // The three sines can add up to at most 1 + 1.5 * bright, so dividing by it keeps
            // every sample within 0.5 whatever `bright` is: for 0.3 the divisor is 1.45.
            out.push_back(0.5 * env * s / (1 + 1.5 * bright));
        }
    }
    return out;
}

// A drum: a falling low tone and a burst of noise.
std::vector<double> drum()
{
    std::vector<double> out;
    unsigned seed = 1;
    double phase = 0;
    int n = static_cast<int>(0.35 * kRate);
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double freq = 60 + 90 * std::exp(-t * 25);
        // The phase is summed step by step because the pitch changes: it falls from 150 Hz towards
        // 60 and is near 93 after 0.04 s. Taking sin(2 pi freq t) with a changing freq would bend
        // the pitch wrongly.
        phase += 2 * M_PI * freq / kRate;
        seed = seed * 1103515245u + 12345u;
        // Fifteen bits of the generator, 0 to 32767, mapped to -1 up to just below 1. The fixed
        // seed gives the same noise on every run.
        double noise = static_cast<double>((seed >> 16) & 0x7FFF) / 16384.0 - 1.0;
        // The noise dies away much faster than the tone, so it is heard only as the stroke. The
        // weights add up to 1.05; save_wav would cut off anything beyond 1.
        out.push_back(0.8 * std::exp(-t * 9) * std::sin(phase) + 0.25 * std::exp(-t * 40) * noise);
    }
    return out;
}

// The last two arguments of melody are decay and brightness: 9 fades a note more than twice as
// fast as 4. As in draw_pictures, a failure does not stop the remaining files.
bool make_sounds()
{
    bool ok = true;
    ok &= save_wav(melody({{523.25, 0.16}, {659.25, 0.16}, {783.99, 0.16}, {1046.5, 0.5}}, 4, 0.3), "kovawelc.wav");
    ok &= save_wav(melody({{1567.98, 0.12}, {2093.0, 0.45}}, 9, 0.6), "kovaglas.wav");
    ok &= save_wav(drum(), "kovadrum.wav");
    ok &= save_wav(melody({{880.0, 0.14}, {1318.5, 0.4}}, 6, 0.3), "kovagotm.wav");
    ok &= save_wav(melody({{783.99, 0.18}, {659.25, 0.18}, {523.25, 0.55}}, 4, 0.3), "kovagood.wav");
    return ok;
}

// ---- help documents -------------------------------------------------------

// A help text: "# " a title, "## " a section, other lines paragraphs.
QString help_html(const QString& text)
{
    QString html = "<html><body>";
    for (const QString& raw : text.split('\n')) {
        // Trimming also takes off the carriage return of a CR LF line. Escaping comes before the
        // tags are added, so that < and & in the text appear as typed while the tags keep their
        // meaning.
        QString line = raw.trimmed().toHtmlEscaped();
        if (line.isEmpty()) continue;
        // The blank after the marks is part of the test, so "##x" becomes an ordinary paragraph.
        // Each source line makes a block of its own; a paragraph must therefore stand on one line.
        if (line.startsWith("## "))
            html += "<h2>" + line.mid(3) + "</h2>";
        else if (line.startsWith("# "))
            html += "<h1>" + line.mid(2) + "</h1>";
        else
            html += "<p>" + line + "</p>";
    }
    return html + "</body></html>";
}

bool write_help(const std::string& sources, const char* name)
{
    QFile in(QString::fromStdString(sources + "/" + name + ".txt"));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s/%s.txt\n", sources.c_str(), name);
        return false;
    }
    QString text = QString::fromUtf8(in.readAll());
    QPdfWriter pdf(QString::fromStdString(folder + "/" + name + ".pdf"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // The title is the first line without its first two characters, so "# Guide" gives "Guide"; a
    // help text has to begin with a "# " line.
    pdf.setTitle(text.section('\n', 0, 0).mid(2));
    pdf.setCreator("KOVA");
    QTextDocument doc;
    QFont font("IPAGothic");
    font.setPointSize(10);
    doc.setDefaultFont(font);
    doc.setHtml(help_html(text));
    // The document has no page size of its own, so print breaks the text to fit the pages of
    // `pdf`; size and margins are therefore set before this call.
    doc.print(&pdf);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER HELP-SOURCES\n", argv[0]);
        return 2;
    }
    // Qt needs the application object before fonts can be used, so it is made before any picture
    // or document.
    QGuiApplication app(argc, argv);
    folder = argv[1];
    bool ok = draw_pictures();
    ok &= make_sounds();
    for (const char* help : {"kovahelp", "kovahyou", "kovachis"}) ok &= write_help(argv[2], help);
    // The status is 1 if any step reported a failure, though all were attempted, and 2 for a wrong
    // number of arguments, so a build can stop on either.
    return ok ? 0 : 1;
}
