/*
 * Draws a fixed 128-by-96 picture of one model into a canvas of palette indices and encodes it as
 * an uncompressed 4-bit BMP. ProductPicture paints in a set order: shadow, body, frame, top band
 * with label, slot panel, CO lamps, badges and power lamp. Later fills cover earlier ones. Canvas
 * clips every rectangle to the picture, and its frame and text drawing go through the same fill.
 * Nothing but the ModelSpec's numbers and flags feeds the drawing, so a model always yields the
 * same bytes.
 */
#include "productpicture.h"

#include "shippedmodels.h"

#include <QHash>
#include <QtEndian>
#include <array>

namespace pabx::datagen {

namespace {

// The width is even, so bmp() can pack two pixels into each byte with no odd pixel left over.
constexpr int kWidth = 128;
constexpr int kHeight = 96;

// Each enumerator's value is the palette index written into the BMP, so this order must stay in
// step with kPalette.
enum Colour : uint8_t {
    Backdrop,
    Shadow,
    Frame,
    Body,
    Panel,
    Label,
    Slot,
    Green,
    Amber,
    Red,
    Blue,
    White,
    Accent2,
    Accent5,
    Accent10,
    Accent17
};

// 0x00RRGGBB, in palette order.
constexpr std::array<uint32_t, 16> kPalette = {
    0xE6ECF2, 0xB4BCC6, 0x3C424A, 0xA8B0BA, 0x5A626C, 0x1E2228, 0x2C3138, 0x3CC850,
    0xF0B428, 0xDC3C32, 0x3278DC, 0xFAFAFA, 0x64A0C8, 0x7C8CB4, 0xC88C50, 0x8CB478,
};

// Letters of a three-by-five pixel font: five rows of three bits, the leftmost pixel in bit 2.
const QHash<QChar, std::array<uint8_t, 5>>& glyphs() {
    // Built once on the first call and shared afterwards; characters absent from it are drawn as
    // the blank ' ' glyph by text().
    static const QHash<QChar, std::array<uint8_t, 5>> font = {
        {u'0', {7, 5, 5, 5, 7}}, {u'1', {2, 6, 2, 2, 7}}, {u'2', {7, 1, 7, 4, 7}}, {u'3', {7, 1, 7, 1, 7}},
        {u'4', {5, 5, 7, 1, 1}}, {u'5', {7, 4, 7, 1, 7}}, {u'6', {7, 4, 7, 5, 7}}, {u'7', {7, 1, 1, 2, 2}},
        {u'8', {7, 5, 7, 5, 7}}, {u'9', {7, 5, 7, 1, 7}}, {u'Q', {2, 5, 5, 6, 3}}, {u'X', {5, 5, 2, 5, 5}},
        {u'F', {7, 4, 6, 4, 4}}, {u'I', {7, 2, 2, 2, 7}}, {u'S', {7, 4, 7, 1, 7}}, {u'D', {6, 5, 5, 5, 6}},
        {u'N', {5, 7, 7, 5, 5}}, {u'-', {0, 0, 7, 0, 0}}, {u' ', {0, 0, 0, 0, 0}},
    };
    return font;
}

// Keeps one palette index per pixel, row-major from the top-left corner; fill is the only writer,
// and frame and text are built on it.
class Canvas {
public:
    Canvas() { m_pixels.fill(Backdrop); }

    // The loop bounds clamp the rectangle to the canvas, so a partly outside rectangle draws only
    // its visible part, and a zero or negative width or height draws nothing.
    void fill(int x, int y, int w, int h, Colour c) {
        for (int row = std::max(0, y); row < std::min(kHeight, y + h); ++row)
            for (int col = std::max(0, x); col < std::min(kWidth, x + w); ++col)
                m_pixels[size_t(row * kWidth + col)] = c;
    }
    // Four one-pixel lines along the edges; with w or h of 1 they overlap and give a solid line.
    void frame(int x, int y, int w, int h, Colour c) {
        fill(x, y, w, 1, c);
        fill(x, y + h - 1, w, 1, c);
        fill(x, y, 1, h, c);
        fill(x + w - 1, y, 1, h, c);
    }
    // Text in the pixel font, each font pixel scale x scale screen pixels.
    void text(int x, int y, const QString& s, Colour c, int scale = 1) {
        // Upper-casing lets lower-case input reach the font's capital glyphs.
        for (QChar ch : s.toUpper()) {
            // A character missing from the font still takes its width, drawn as blank.
            const auto glyph = glyphs().value(ch, glyphs().value(u' '));
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (glyph[size_t(row)] & (4 >> col))
                        fill(x + col * scale, y + row * scale, scale, scale, c);
            // Advances 4 font columns, three for the glyph and one gap; at scale 2 a
            // seven-character label such as "QX-1648" is 56 pixels wide.
            x += 4 * scale;
        }
    }

    // A 4-bit BMP: file header, information header, 16 palette entries, rows bottom-up.
    QByteArray bmp() const {
        // Sizes: offset 14 + 40 + 64 = 118 and file size 118 + 64 * 96 = 6262 bytes.
        constexpr int rowBytes = kWidth / 2;  // 64: already a multiple of four
        constexpr int offset = 14 + 40 + 16 * 4;
        constexpr int size = offset + rowBytes * kHeight;
        // Zero-filled, so the header fields left unwritten (reserved, compression, important
        // colours) stay 0, meaning uncompressed.
        QByteArray out(size, '\0');
        auto put16 = [&](int at, uint16_t v) { qToLittleEndian(v, out.data() + at); };
        auto put32 = [&](int at, uint32_t v) { qToLittleEndian(v, out.data() + at); };
        out[0] = 'B';
        out[1] = 'M';
        put32(2, size);
        put32(10, offset);
        put32(14, 40);
        put32(18, kWidth);
        // A positive height declares bottom-up rows, which the row loop below writes.
        put32(22, kHeight);
        put16(26, 1);
        put16(28, 4);
        put32(34, rowBytes * kHeight);
        put32(38, 2835);  // 72 dots per inch
        put32(42, 2835);
        put32(46, 16);
        for (int i = 0; i < 16; ++i) put32(54 + 4 * i, kPalette[size_t(i)]);
        for (int row = 0; row < kHeight; ++row) {
            // File row 0 holds canvas row 95, the bottom of the picture.
            const int y = kHeight - 1 - row;
            for (int x = 0; x < kWidth; x += 2) {
                const uint8_t a = m_pixels[size_t(y * kWidth + x)];
                const uint8_t b = m_pixels[size_t(y * kWidth + x + 1)];
                // The left pixel goes into the high nibble; every index is below 16, so each fits
                // in four bits.
                out[offset + row * rowBytes + x / 2] = char(a << 4 | b);
            }
        }
        return out;
    }

private:
    std::array<uint8_t, kWidth * kHeight> m_pixels{};
};

// Colour of the top band per model code; any other code gets Blue.
Colour accentOf(int modelCode) {
    switch (modelCode) {
        case 2:
            return Accent2;
        case 5:
            return Accent5;
        case 10:
            return Accent10;
        case 17:
            return Accent17;
        default:
            return Blue;
    }
}

}  // namespace

QByteArray ProductPicture(const ModelSpec& m) {
    Canvas c;
    // The cabinet with its shadow, a coloured top band carrying the type label.
    c.fill(14, 12, 104, 80, Shadow);
    c.fill(10, 8, 104, 80, Body);
    c.frame(10, 8, 104, 80, Frame);
    c.fill(11, 9, 102, 14, accentOf(m.modelCode));
    // section(u' ', 0, 0) keeps only the first space-separated word, so "QX-1228 ISDN" is drawn as
    // "QX-1228".
    c.text(14, 11, m.typeCaption.section(u' ', 0, 0), White, 2);

    // Card slots: one per eight ports the model takes, each with its lamp.
    const int slotCount = std::min(11, (m.maxStByte + 7) / 8);
    // The slot count rounds maxStByte up to whole eight-port slots, capped at 11: QX-824 (25) gets
    // 4 slots, QX-2496 (97) would get 13 and draws 11, the last at x 96 to 101 inside the panel.
    c.fill(14, 27, 96, 36, Panel);
    for (int i = 0; i < slotCount; ++i) {
        const int x = 16 + i * 8;
        c.fill(x, 29, 6, 32, Slot);
        // A slot's lamp is green when its first port, i * 8, is below installedStations: 24
        // stations light slots 0 to 2.
        c.fill(x + 2, 31, 2, 2, i * 8 < m.installedStations ? Green : Frame);
    }

    // CO line lamps, lit for the installed lines.
    for (int i = 0; i < m.currCo; ++i) {
        // Sixteen lamps per row, 6 pixels apart, rows 5 pixels apart: 24 CO lines give a full row
        // at y 67 and eight lamps at y 72.
        const int x = 16 + (i % 16) * 6;
        const int y = 67 + (i / 16) * 5;
        c.fill(x, y, 3, 3, i < m.installedCo ? Amber : Frame);
    }

    // Badges for what sets the model apart.
    int bx = 16;
    // A badge is 4 pixels per letter plus 3 wide ("DSS" gives 15), with its text 2 pixels in and a
    // 3-pixel gap before the next badge.
    auto badge = [&](const QString& letters, Colour colour) {
        const int w = 4 * int(letters.size()) + 3;
        c.fill(bx, 78, w, 8, colour);
        c.text(bx + 2, 79, letters, White);
        bx += w + 3;
    };
    // The badges come in this fixed order, each placed after the ones already drawn; a model with
    // none of these features gets no badge.
    if (m.hasDss()) badge(QStringLiteral("DSS"), Blue);
    if (m.hasIsdn()) badge(QStringLiteral("ISDN"), Amber);
    if (m.isFacModel()) badge(QStringLiteral("F"), Red);
    // The power lamp.
    c.fill(104, 80, 4, 4, Green);
    return c.bmp();
}

}  // namespace pabx::datagen
