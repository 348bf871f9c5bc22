#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace pabx {

struct Model;
class DataImage;

// The system speed-dial table. Entry e has a 16-byte number record at ZoneSPDNumber + 16e (byte 0 the
// route: 0 no CO line, n CO line n; bytes 1 to 15 thirty digit codes, two per byte, the first in the
// high four bits) and a 16-byte name record at ZoneSPDName + 16e (bytes 1 to 15 one character each, 0
// for an empty position). Entry e has the speed-dial code 100 + e.
namespace speeddial {
constexpr int RecordSize = 16;
constexpr int Digits = 30;
constexpr int NameLength = 15;
}  // namespace speeddial

// The text of a digit code in a speed-dial number: as on the zone pages, but 15 is "F".
QString SpdDigitToText(uint8_t code);
// The code a character typed into a number stores: "d" 0, "1" to "9", "0" 10, "*" 11, "#" 12, "p" 13,
// "T" 14, "_" and "F" 15; nothing for any other character.
std::optional<uint8_t> SpdDigitCode(QChar c);
// Whether a name takes the character: letters and digits of ASCII, the blank and _ . : & * - / ! ( ) $ #.
bool SpdNameCharAccepted(QChar c);

// The 30 digits of bytes 1 to 15 of a number record (15 bytes given).
QString SpdNumberText(const QByteArray& digitBytes);
// The name of bytes 1 to 15 of a name record, "_" for each empty position.
QString SpdNameText(const QByteArray& nameBytes);

// What a change of a number or name cell does. The commit clears CleanFlag whatever it writes.
struct SpdCommit {
    QString cellText;
    int beeps = 0;
    std::optional<QByteArray> bytes;  // bytes 1 to 15 of the record, or nothing to write
};
// A number: too long a text is cut to 30 and stores nothing; otherwise every position takes its
// character's code, a refused character code 0 with a beep (the cell cut before the first one), and
// the positions behind the text code 0.
SpdCommit CommitSpdNumber(const QString& text);
// A name: nothing stored while names are off (Zone227 byte 0: the cell is emptied); too long a text is
// cut to 15 and stores nothing; otherwise as a number, with 0 for "_", a refused character and the
// positions behind the text.
SpdCommit CommitSpdName(const QString& text, uint8_t zone227);

// SPDCount: the number of system speed-dial entries the data provide for, the A figure of the size
// record that the Zone225 byte chooses, from the names-on table when the Zone227 byte is not 0. A
// Zone225 byte above 9 chooses no record: no entries.
int SpeedDialCount(const Model& model, const DataImage& image);

// Where the table lies and how many entries it shows for the Zone225 and Zone227 bytes of an image.
struct SpeedDialLayout {
    int count = 0;           // entries shown (and edited)
    bool showNames = false;  // Zone227 is 1
    bool editNames = false;  // Zone227 is not 0
    int numberBase = 0;
    int nameBase = 0;
    // The Zone225 value selects no size (above 9): no table.
    bool sizeUnknown = false;
    uint8_t zone225 = 0;
    // Entries the size tables ask for but the speed-dial areas cannot hold.
    int cutEntries = 0;

    int numberRecord(int entry) const { return numberBase + speeddial::RecordSize * entry; }
    int nameRecord(int entry) const { return nameBase + speeddial::RecordSize * entry; }
};
// The layout for the image: the count from [SPDTable227Enable] (Zone227 not 0) or
// [SPDTable227Disable] by the Zone225 value, capped to the entries that both areas hold whole inside
// the speed-dial blocks and the image. A Zone225 value above 9 has no entry in those tables: no table.
SpeedDialLayout SpeedDialLayoutOf(const Model& model, const DataImage& image);

// The special number format of the key editor: identification code (positions 1-8), start time
// (11-14), end time (17-20) and prefix (23-30), with separators at 9, 10, 15, 16, 21 and 22.
namespace spdformat {
// The design text of the editor: every position empty.
QString emptyFormat();
// The editor's text for a cell: separators "_", empty positions "d"; thirty "d" stay as they are.
QString editorText(const QString& cellText);
// The cell text for the editor's text: an empty text or the empty format give thirty "d"; otherwise
// every blank and every "_" becomes "d".
QString committedText(const QString& editorText);
// Alt+Right and Alt+Left: the caret position (from 0) at the start of the next or previous field.
int nextField(int caret);
int previousField(int caret);
}  // namespace spdformat

}  // namespace pabx
