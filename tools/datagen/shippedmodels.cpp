/*
 * Describes the five shipped exchange models and the protected sample as fixed data. buildModels
 * fills one ModelSpec per model in model-number order. ShippedModels and ShippedProtectedSample
 * each build their value once and hand out the same object on every call. Per-model zone lists are
 * made by allZonesBut, which starts from the full [ZoneSetting] key list and drops the keys a
 * model lacks.
 */
#include "shippedmodels.h"

#include "core/modeldefinition.h"

namespace pabx::datagen {

namespace {

// [ZoneSetting] keys of a model that has every zone; each model below names the ones it lacks.
QStringList allZonesBut(const QStringList& missing) {
    // The result keeps this list's order; names in missing that are not keys are simply ignored,
    // and repeating a name has no effect.
    const QStringList& all = ModelDefinition::zoneSettingKeys();
    QStringList on;
    for (const QString& key : all)
        if (!missing.contains(key)) on << key;
    return on;
}

// Across the models, maxStByte is the station count plus one (25 = 24 + 1 here, 97 = 96 + 1 for
// QX-2496). The last speedDialSizes entry equals speedDialCapacity. installedCo stays within
// currCo.
QList<ModelSpec> buildModels() {
    QList<ModelSpec> models;

    // A small key system: eight CO lines, 24 extensions with two-digit numbers, no DSS consoles, no
    // ISDN, no SMDR. The start-up preset model.
    {
        ModelSpec m;
        m.modelCode = 2;
        m.definitionFile = QStringLiteral("qx824.ini");
        m.typeCaption = QStringLiteral("QX-824");
        m.pictureFile = QStringLiteral("qx824.bmp");
        m.dataFile = QStringLiteral("QX824.QVR");
        m.familyLetters = QStringLiteral("SI");
        m.versionDigits = QStringLiteral("12");
        m.currCo = 8;
        m.maxCo = 8;
        m.maxSt = 32;
        // 24 stations plus one, the highest port number the image reports.
        m.maxStByte = 25;
        m.z500Groups = 8;
        m.funcMax = 64;
        m.speedDialCapacity = 100;
        // speedDialChoice 3 below selects the fourth size, 40 entries, which holds the 12 filled
        // ones.
        m.speedDialSizes = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        m.max100 = 30;
        m.zone200Rows = 40;
        m.zone301Rows = 2;
        m.zone302Relays = 2;
        m.zone303Sensors = 2;
        m.zone305Rows = 4;
        m.zone306Rows = 8;
        m.zone308Rows = 4;
        m.zone400Rows = 4;
        m.zone400Cols = 8;
        m.zone401Rows = 4;
        m.zone401Cols = 8;
        m.zone402Rows = 4;
        m.zone402Cols = 4;
        m.zone403Codes = 50;
        m.zone405Rows = 4;
        m.zone406Rows = 8;
        m.zone600Cols = 8;
        m.zone602Rows = 4;
        m.zone602Cols = 8;
        m.zone603Rows = 4;
        m.zone607Rows = 2;
        m.zone607Cols = 8;
        m.zone608Rows = 2;
        m.phoneTypes = {{QStringLiteral("KT-8 Basic"), 7},
                        {QStringLiteral("KT-15 Standard"), 5},
                        {QStringLiteral("KT-25 Executive"), 0}};
        // Eleven zones are left out, among them SMDR, ISDN and the DSS key pad, which matches
        // z501Groups and isdnEntries staying 0.
        m.zonesOn =
            allZonesBut({QStringLiteral("Zone307_7"), QStringLiteral("Zone310"), QStringLiteral("DSSKeyPad"),
                         QStringLiteral("Zone508_1"), QStringLiteral("Zone609"), QStringLiteral("ISDN"),
                         QStringLiteral("Zone614"), QStringLiteral("Zone615"), QStringLiteral("Zone616"),
                         QStringLiteral("Zone618"), QStringLiteral("SMDR")});
        m.extDigits = 2;
        m.firstExtension = 10;
        m.installedCo = 6;
        m.installedStations = 24;
        m.speedDialChoice = 3;
        m.speedDialNames = false;
        m.speedDialEntriesFilled = 12;
        m.programmingPassword = QStringLiteral("1234");
        models << m;
    }

    // A compact system for a branch office: its force account codes travel in a table of their own
    // (family letters "F"), it has ISDN entries with the extra digit after the two others, and its
    // family keeps no programming password the program could ask for.
    {
        ModelSpec m;
        m.modelCode = 3;
        m.definitionFile = QStringLiteral("qx816f.ini");
        m.typeCaption = QStringLiteral("QX-816F");
        m.pictureFile = QStringLiteral("qx816f.bmp");
        m.dataFile = QStringLiteral("QX816F.QVR");
        // The letters start with 'F', which is what makes isFacModel true for model code 3.
        m.familyLetters = QStringLiteral("FA");
        m.versionDigits = QStringLiteral("08");
        m.currCo = 8;
        m.maxCo = 8;
        m.maxSt = 24;
        m.maxStByte = 17;
        m.z500Groups = 4;
        m.funcMax = 100;
        m.speedDialCapacity = 60;
        // The first choice offers no speed-dial entries; the table is capped at the 60-entry
        // capacity for the last four choices. Choice 2 gives 20 entries for the 8 filled.
        m.speedDialSizes = {0, 10, 20, 30, 40, 50, 60, 60, 60, 60};
        m.max100 = 40;
        m.zone200Rows = 45;
        m.zone301Rows = 2;
        m.zone302Relays = 1;
        m.zone303Sensors = 2;
        m.zone305Rows = 4;
        m.zone306Rows = 8;
        m.zone308Rows = 4;
        m.zone400Rows = 2;
        m.zone400Cols = 8;
        m.zone401Rows = 2;
        m.zone401Cols = 8;
        m.zone402Rows = 2;
        m.zone402Cols = 4;
        // The codes live in the separate FAC table, so zone403Codes stays 0 on this model.
        m.facCodes = 100;
        m.zone405Rows = 2;
        m.zone406Rows = 4;
        m.zone600Cols = 4;
        m.zone602Rows = 4;
        m.zone602Cols = 4;
        m.zone603Rows = 2;
        m.zone607Rows = 2;
        m.zone607Cols = 4;
        m.zone608Rows = 2;
        // Non-zero, so hasIsdn is true and the ISDN badge is drawn.
        m.isdnEntries = 30;
        m.phoneTypes = {{QStringLiteral("KT-15 Standard"), 5},
                        {QStringLiteral("KT-15 Compact"), 6},
                        {QStringLiteral("KT-8 Basic"), 7}};
        m.zonesOn =
            allZonesBut({QStringLiteral("Zone303"), QStringLiteral("DSSKeyPad"), QStringLiteral("Zone508_1"),
                         QStringLiteral("Zone618"), QStringLiteral("Zone614"), QStringLiteral("SMDR")});
        m.extDigits = 3;
        m.firstExtension = 301;
        m.installedCo = 6;
        m.installedStations = 16;
        m.speedDialChoice = 2;
        m.speedDialNames = false;
        m.speedDialEntriesFilled = 8;
        m.programmingPassword = QStringLiteral("4321");
        models << m;
    }

    // A large system with DSS consoles whose station list follows the installed cards (the station
    // count is the exchange's own total): 24 CO lines, up to 96 ports, three-digit numbers.
    {
        ModelSpec m;
        m.modelCode = 5;
        m.definitionFile = QStringLiteral("qx2496.ini");
        m.typeCaption = QStringLiteral("QX-2496");
        m.pictureFile = QStringLiteral("qx2496.bmp");
        m.dataFile = QStringLiteral("QX2496.QVR");
        m.familyLetters = QStringLiteral("MK");
        m.versionDigits = QStringLiteral("30");
        m.currCo = 24;
        m.maxCo = 24;
        m.maxSt = 127;
        m.maxStByte = 97;
        // Set with cardOrder below: the station list is built from the installed cards rather than
        // a fixed count.
        m.dynamic = true;
        m.z500Groups = 24;
        // Four console key groups make hasDss true.
        m.z501Groups = 4;
        m.funcMax = 128;
        m.speedDialCapacity = 250;
        // Choice 9 below takes the last entry, the whole 250-entry capacity, with 30 entries
        // filled.
        m.speedDialSizes = {0, 50, 80, 100, 120, 150, 180, 200, 220, 250};
        m.max100 = 45;
        m.zone200Rows = 55;
        m.zone301Rows = 4;
        m.zone302Relays = 4;
        m.zone303Sensors = 8;
        m.zone305Rows = 8;
        m.zone306Rows = 8;
        m.zone308Rows = 8;
        m.zone400Rows = 8;
        m.zone400Cols = 16;
        m.zone401Rows = 8;
        m.zone401Cols = 16;
        m.zone402Rows = 8;
        m.zone402Cols = 8;
        m.zone403Codes = 100;
        m.zone405Rows = 8;
        m.zone406Rows = 16;
        m.zone600Cols = 8;
        m.zone602Rows = 4;
        m.zone602Cols = 16;
        m.zone603Rows = 8;
        m.zone607Rows = 4;
        m.zone607Cols = 16;
        m.zone608Rows = 4;
        m.phoneTypes = {{QStringLiteral("KT-25 Executive"), 0}, {QStringLiteral("KT-25 Display"), 1},
                        {QStringLiteral("KT-24 Column"), 2},    {QStringLiteral("KT-25 Speaker"), 3},
                        {QStringLiteral("KT-25 Headset"), 4},   {QStringLiteral("KT-15 Standard"), 5},
                        {QStringLiteral("KT-15 Compact"), 6},   {QStringLiteral("KT-8 Basic"), 7},
                        {QStringLiteral("Single line"), 8},     {QStringLiteral("Cordless handset"), 9}};
        // Only ISDN and Zone618 are left out; the DSS key pad stays on for the consoles.
        m.zonesOn = allZonesBut({QStringLiteral("ISDN"), QStringLiteral("Zone618")});
        m.extDigits = 3;
        m.firstExtension = 201;
        m.installedCo = 16;
        m.installedStations = 40;
        // The last two of the 40 listed stations are the consoles.
        m.dssConsoles = 2;
        m.speedDialChoice = 9;
        m.speedDialNames = true;
        m.speedDialEntriesFilled = 30;
        m.programmingPassword = QStringLiteral("1357");
        // Five eight-port cards give the 40 installed stations; they are listed in this order, not
        // by card number.
        m.cardOrder = {1, 3, 2, 5, 4};
        models << m;
    }

    // A system with ISDN lines: twelve CO lines, 28 extensions with four-digit numbers, 60 direct
    // inward dialling entries with their call-back stations.
    {
        ModelSpec m;
        m.modelCode = 10;
        m.definitionFile = QStringLiteral("qx1228.ini");
        m.typeCaption = QStringLiteral("QX-1228 ISDN");
        m.pictureFile = QStringLiteral("qx1228.bmp");
        m.dataFile = QStringLiteral("QX1228.QVR");
        m.familyLetters = QStringLiteral("Nd");
        m.versionDigits = QStringLiteral("15");
        m.currCo = 12;
        m.maxCo = 12;
        m.maxSt = 32;
        // 28 installed stations plus one.
        m.maxStByte = 29;  // this model always reports 29
        m.z500Groups = 8;
        m.funcMax = 100;
        m.speedDialCapacity = 200;
        m.speedDialSizes = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
        m.max100 = 51;
        m.zone200Rows = 61;
        m.zone301Rows = 3;
        m.zone302Relays = 2;
        m.zone303Sensors = 4;
        m.zone305Rows = 6;
        m.zone306Rows = 8;
        m.zone308Rows = 6;
        m.zone400Rows = 4;
        m.zone400Cols = 8;
        m.zone401Rows = 4;
        m.zone401Cols = 8;
        m.zone402Rows = 4;
        m.zone402Cols = 8;
        m.zone403Codes = 80;
        m.zone405Rows = 6;
        m.zone406Rows = 10;
        m.zone600Cols = 8;
        m.zone602Rows = 4;
        m.zone602Cols = 8;
        m.zone603Rows = 6;
        m.zone607Rows = 4;
        m.zone607Cols = 8;
        m.zone608Rows = 4;
        m.isdnEntries = 60;
        m.phoneTypes = {{QStringLiteral("KT-25 Executive"), 0},
                        {QStringLiteral("KT-24 Column"), 2},
                        {QStringLiteral("KT-15 Standard"), 5},
                        {QStringLiteral("KT-15 Compact"), 6}};
        // The only zone left out is the DSS key pad, the sole zone absent here, since z501Groups
        // is 0.
        m.zonesOn = allZonesBut({QStringLiteral("DSSKeyPad")});
        m.extDigits = 4;
        m.firstExtension = 1001;
        m.installedCo = 10;
        m.installedStations = 28;
        m.speedDialChoice = 4;
        m.speedDialNames = true;
        m.speedDialEntriesFilled = 20;
        m.programmingPassword = QStringLiteral("2580");
        models << m;
    }

    // A system that keeps its force account codes in a table of their own: 16 CO lines, 48
    // extensions in two cabinets, three-digit numbers, 250 account codes.
    {
        ModelSpec m;
        // The protected sample uses this model code, so a locked copy of this model's data file is
        // also written.
        m.modelCode = 17;
        m.definitionFile = QStringLiteral("qx1648f.ini");
        m.typeCaption = QStringLiteral("QX-1648F");
        m.pictureFile = QStringLiteral("qx1648f.bmp");
        m.dataFile = QStringLiteral("QX1648F.QVR");
        m.familyLetters = QStringLiteral("Nb");
        m.versionDigits = QStringLiteral("21");
        m.currCo = 16;
        m.maxCo = 16;
        m.maxSt = 64;
        // 48 extensions plus one.
        m.maxStByte = 49;
        m.z500Groups = 16;
        m.funcMax = 100;
        m.speedDialCapacity = 200;
        m.speedDialSizes = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
        m.max100 = 45;
        m.zone200Rows = 50;
        m.zone301Rows = 4;
        m.zone302Relays = 3;
        m.zone303Sensors = 6;
        m.zone305Rows = 8;
        m.zone306Rows = 8;
        m.zone308Rows = 8;
        m.zone400Rows = 8;
        m.zone400Cols = 8;
        m.zone401Rows = 8;
        m.zone401Cols = 8;
        m.zone402Rows = 8;
        m.zone402Cols = 8;
        // Kept in the separate FAC table; zone403Codes is left 0.
        m.facCodes = 250;
        m.zone405Rows = 8;
        m.zone406Rows = 12;
        m.zone600Cols = 8;
        m.zone602Rows = 4;
        m.zone602Cols = 8;
        m.zone603Rows = 8;
        m.zone607Rows = 4;
        m.zone607Cols = 8;
        m.zone608Rows = 4;
        m.phoneTypes = {{QStringLiteral("KT-25 Display"), 1},
                        {QStringLiteral("KT-24 Column"), 2},
                        {QStringLiteral("KT-25 Speaker"), 3},
                        {QStringLiteral("KT-25 Headset"), 4},
                        {QStringLiteral("KT-15 Standard"), 5}};
        // Zone616 is off here while it stays on for the other FAC model, QX-816F.
        m.zonesOn = allZonesBut({QStringLiteral("DSSKeyPad"), QStringLiteral("ISDN"),
                                 QStringLiteral("Zone616"), QStringLiteral("Zone618")});
        m.extDigits = 3;
        m.firstExtension = 101;
        m.installedCo = 12;
        m.installedStations = 48;
        m.speedDialChoice = 5;
        m.speedDialNames = true;
        m.speedDialEntriesFilled = 25;
        m.programmingPassword = QStringLiteral("2468");
        models << m;
    }
    return models;
}

}  // namespace

// A function-local static, initialised once even if called from several threads, and shared by
// every caller.
const QList<ModelSpec>& ShippedModels() {
    static const QList<ModelSpec> models = buildModels();
    return models;
}

const ProtectedSample& ShippedProtectedSample() {
    // Fields in declaration order: model code 17 (QX-1648F), file name, then password.
    static const ProtectedSample sample{17, QStringLiteral("QX1648F-LOCKED.QVR"), QStringLiteral("Qx-2024")};
    return sample;
}

}  // namespace pabx::datagen
