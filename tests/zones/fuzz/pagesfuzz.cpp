/*
 * Checks that every layout the zone pages derive from a model in force stays inside the data
 * image. Each block, span and byte place is bounds-checked, and each place is also read through
 * DataImage::byte. FuzzModelPages first checks the model's block tables, zone spans and the
 * definition's transfer lists. It then passes the same model, definition, image and model code to
 * one helper per group of pages. A place out of range raises FuzzFault with a text naming it;
 * calls whose results are dropped run only so that their code meets the fuzzed data.
 */
#include "pagesfuzz.h"

#include "core/dataimage.h"
#include "core/model.h"
#include "core/modeldefinition.h"
#include "support/fuzzsmoke.h"
#include "zones/codetables.h"
#include "zones/colinezones.h"
#include "zones/extensiondirectory.h"
#include "zones/isdnentries.h"
#include "zones/speeddial.h"
#include "zones/stationzones.h"
#include "zones/systemzones.h"
#include "zones/zone300layout.h"
#include "zones/zone400matrices.h"
#include "zones/zonespan.h"
#include "zones/zonevisibility.h"

namespace pabx::test {

namespace {

// Blocks must end before the password record offset, while spans and places may reach
// DataImage::Size.
constexpr int kImageEnd = DataImage::PasswordRecordOffset;

void inImage(int offset, int width, const char* what) {
    // Comparing offset with Size - width never forms offset + width, so the check cannot overflow;
    // with width 12, an offset of Size - 12 passes and Size - 11 fails.
    if (offset < 0 || width < 0 || offset > DataImage::Size - width) FuzzFault(what);
}

void block(const BlockEntry& entry, const char* what) {
    // A block is at most 255 bytes and must end by kImageEnd, checked by subtraction in the same
    // way.
    if (entry.Length < 0 || entry.Length > 255 || entry.Address < 0 ||
        entry.Address > kImageEnd - entry.Length)
        FuzzFault(what);
}

void span(const ZoneSpan& s, const char* what) {
    if (s.length < 0 || s.start < 0 || s.end() > DataImage::Size) FuzzFault(what);
}

// A place a page reads: inside the image, and read through the image's checked access.
int read(const DataImage& image, std::optional<int> offset, const char* what, int width = 1) {
    // A place the layout does not give is skipped and reads as 0.
    if (!offset) return 0;
    // The whole width is checked although only the first byte is read, so a 12-byte name must fit
    // entirely.
    inImage(*offset, width, what);
    return image.byte(*offset);
}

int read(const DataImage& image, const std::optional<BitPlace>& place, const char* what) {
    return place ? read(image, std::optional<int>(place->offset), what) : 0;
}

void matrix(const DataImage& image, const ByteMatrix& m, const char* what) {
    span(m.span, what);
    // Rows and columns are 1-based; cells the matrix gives no place for come back empty and are
    // skipped by read.
    for (int r = 1; r <= m.rows; ++r)
        for (int c = 1; c <= m.columns; ++c) read(image, m.cell(r, c), what);
}

void digitTable(const DigitTable& t, const char* what) {
    if (t.entries < 0 || t.width < 0) FuzzFault(what);
    // With entries 10 and width 4, the 40 bytes from base must lie in the image; an empty table's
    // base is not checked.
    if (t.entries > 0) inImage(t.base, t.width * t.entries, what);
}

void zone300(const Model& model, const ModelDefinition& definition, const DataImage& image) {
    const Zone300Layout l = Zone300LayoutOf(model, definition);
    for (const ZoneSpan* s :
         {&l.z301, &l.z302, &l.z303, &l.z305, &l.z306, &l.z307, &l.z308, &l.z309, &l.z310})
        span(*s, "a Zone300 span outside the image");
    // Each Zone301 password is checked for PasswordWidth bytes; these rows, like the alarm and
    // time rows below, count from 1.
    for (int row = 1; row <= l.passwords; ++row)
        read(image, l.passwordEntry(row), "a Zone301 password", Zone300Layout::PasswordWidth);
    for (int i = 0; i < l.relays; ++i) read(image, l.relayByte(i), "a Zone302 relay");
    for (int i = 0; i < l.sensors; ++i) {
        read(image, l.sensorSelectByte(i), "a Zone303 sensor");
        read(image, l.sensorHighLowByte(i), "a Zone303 sensor");
    }
    for (int row = 1; row <= l.alarms; ++row)
        for (int c = 1; c <= 3; ++c) read(image, l.alarmByte(row, c), "a Zone305 alarm");
    for (int row = 1; row <= l.rows306; ++row)
        for (int c = 1; c <= 4; ++c) read(image, l.time306Byte(row, c), "a Zone306 time");
    for (int row = 1; row <= l.rows308; ++row)
        for (int c = 1; c <= 4; ++c) read(image, l.time308Byte(row, c), "a Zone308 time");
    for (const auto& place : {l.optionsByte(), l.titleNoByte(), l.polarityByte(), l.modemRs232Byte()})
        read(image, place, "a Zone307 byte");
    const int entries = l.zone309Entries(5);
    for (int i = 0; i < entries; ++i)
        read(image, l.zone309Entry(i), "a Zone309 number", Zone300Layout::Zone309Width);
    // A zero length leaves zone310Addr unchecked.
    if (l.zone310Length > 0) inImage(l.zone310Addr, l.zone310Length, "the Zone310 text");
}

void systemPages(const Model& model, const DataImage& image) {
    const Zone100Layout z100(model);
    for (int row = 1; row <= z100.rows(); ++row) {
        // Rows without a place are still passed to value.
        if (const auto place = z100.place(row)) inImage(place->offset, place->width(), "a Zone100 value");
        (void)z100.value(image, row);
    }
    const Zone200Layout z200(model);
    for (int row = 1; row <= z200.rows(); ++row) {
        if (const auto place = z200.place(row)) inImage(place->offset, place->width(), "a Zone200 value");
        (void)z200.cellText(image, row);
        (void)z200.domain(row).choices();
    }
    for (const bool second : {false, true})
        if (const auto place = z200.pairPlace(second))
            inImage(place->offset, place->width(), "the Zone226 pair");
}

void stationPages(const Model& model, const DataImage& image, int modelCode) {
    const StationZones z = StationZonesOf(model);
    for (const ZoneSpan* s : {&z.z502, &z.z503, &z.z504, &z.z505, &z.z506, &z.z507, &z.z508, &z.z509})
        span(*s, "a station span outside the image");
    // Ports run from 0 up to and including maxSt, and each setting from Type to Zone509Second is
    // tried at indexes 0 to 7; combinations without a place give none and are skipped.
    for (int port = 0; port <= z.maxSt; ++port) {
        for (int setting = int(StationSetting::Type); setting <= int(StationSetting::Zone509Second);
             ++setting)
            for (int index = 0; index < 8; ++index)
                read(image, z.place(StationSetting(setting), port, index), "a station setting");
        // The extension number is a 2-byte word and the name is 12 bytes, both checked whole.
        read(image, z.numberWord(port), "an extension number", 2);
        read(image, z.nameBytes(port), "a station name", 12);
    }
    (void)Zone509Bounds(model, image);
    // The directory is filled from the image before its label and item lists are asked for.
    ExtensionDirectory directory;
    const StationLayout layout = StationLayout::of(model, modelCode);
    directory.build(image, layout);
    directory.buildPortLabels(image, layout);
    (void)directory.zoneListItems(QStringLiteral("-"), StationListForm::FullBuild);
    (void)directory.dssItems(QStringLiteral("-"));
}

void coLinePages(const Model& model, const ModelDefinition& definition, const DataImage& image,
                 int modelCode) {
    const CoLineZones z = CoLineZonesOf(model, definition, modelCode);
    // CO lines run from 0 to maxCo - 1, whereas the station ports above include maxSt.
    for (int line = 0; line < z.maxCo; ++line) {
        for (int setting = int(CoSetting::Zone604); setting <= int(CoSetting::Zone616); ++setting)
            for (int index = 0; index < 8; ++index)
                read(image, z.place(CoSetting(setting), line, index), "a CO setting");
        // The page shows the chosen line's stations in two rows of [Zone600] ItemColCount columns.
        for (int row = 1; row <= 2; ++row)
            for (int column = 1; column <= z.stations; ++column)
                read(image, z.stationByte(row, line, column), "a Zone600 station");
        read(image, z.nameBytes(line), "a CO line name", 12);
    }
    for (const ByteMatrix* m : {&z.z602, &z.z603, &z.z607, &z.z608}) matrix(image, *m, "a CO matrix cell");

    const IsdnEntries isdn = IsdnEntriesOf(model, definition, modelCode);
    for (int entry = 0; entry < isdn.entryCount; ++entry) {
        read(image, isdn.extraDigit(entry), "an ISDN digit");
        read(image, isdn.highDigit(entry), "an ISDN digit");
        read(image, isdn.lowDigit(entry), "an ISDN digit");
        read(image, isdn.stationByte(entry), "an ISDN station");
    }
    for (int entry = 0; entry < isdn.callBackCount; ++entry)
        read(image, isdn.callBackByte(entry), "a call-back station");
}

void codePages(const Model& model, const ModelDefinition& definition, const DataImage& image, int modelCode) {
    const Zone400Matrices m = Zone400MatricesOf(model, definition);
    for (const ByteMatrix* z : {&m.z400, &m.z401, &m.z402, &m.z405})
        matrix(image, *z, "a Zone400 matrix cell");
    const FacCodes fac = FacCodesOf(model, definition, image, modelCode);
    digitTable(fac.table, "a force account code");
    for (const DigitTable& t : PasswordTablesOf(model, definition)) digitTable(t, "a Zone406 password");
    const SpeedDialLayout spd = SpeedDialLayoutOf(model, image);
    for (int e = 0; e < spd.count; ++e) {
        inImage(spd.numberRecord(e), speeddial::RecordSize, "a speed-dial number");
        // Name records are checked only when names are shown or edited.
        if (spd.showNames || spd.editNames)
            inImage(spd.nameRecord(e), speeddial::RecordSize, "a speed-dial name");
    }
}

}  // namespace

void FuzzModelPages(const Model& model, const DataImage& image, int modelCode) {
    // TotalBlock is bounded by the table size before it is used as an index.
    if (model.TotalBlock < 0 || model.TotalBlock > int(model.BlockTable.size()))
        FuzzFault("a block count out of range");
    for (int i = 0; i < model.TotalBlock; ++i)
        block(model.BlockTable[size_t(i)], "a block outside the image");
    for (int i = 0; i < model.SPDBlockCount; ++i)
        block(model.SpeedDialBlockTable[size_t(i)], "a speed-dial block outside the image");
    // Force account code blocks are indexed from 1, so entry 0 is not checked, and the index never
    // passes the table's size.
    for (int i = 1; i <= model.FacBlockCount && i < int(model.FacBlockTable.size()); ++i)
        block(model.FacBlockTable[size_t(i)], "a force account code block outside the image");
    for (const auto& key : Model::zoneBlockKeys())
        span(ZoneSpanOf(model, key.member), "a zone outside the image");

    const ModelDefinition& definition = model.definition();
    (void)ModelZoneVisibility(definition);
    // A transfer list of more than 256 blocks is a fault.
    for (const char* section : {"TransZone301", "TransZone400", "TransZone502", "TransZone600"})
        if (definition.transferBlocks(QLatin1String(section)).size() > 256)
            FuzzFault("a transfer list too long");
    systemPages(model, image);
    zone300(model, definition, image);
    stationPages(model, image, modelCode);
    coLinePages(model, definition, image, modelCode);
    codePages(model, definition, image, modelCode);
}

}  // namespace pabx::test
