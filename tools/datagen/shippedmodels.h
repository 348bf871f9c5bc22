#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace pabx::datagen {

// One telephone type of a model: its name in the type list and the built-in key layout it uses.
struct PhoneType {
    QString name;
    int layoutCode = 0;
};

// Everything that makes one shipped exchange model what it is: its capacities, the shapes of its zone
// tables, which zones it has, and the installation its default data file describes. The definition
// file's memory map is laid out from these numbers; the data file is then built from that definition.
struct ModelSpec {
    // Identification.
    int modelCode = 0;
    QString definitionFile;  // in define
    QString typeCaption;     // the System page's type text
    QString pictureFile;     // in bmps
    QString dataFile;        // the default data file, in dbf
    QString familyLetters;   // image bytes 2 and 3
    QString versionDigits;   // image bytes 4 and 5

    // Capacities.
    int currCo = 0;                        // CO lines per row of the per-CO tables
    int maxCo = 0;                         // CO lines offered in the lists (at most currCo)
    int maxSt = 0;                         // stations per row of the per-station tables, less one
    int maxStByte = 0;                     // the image's max_st byte: highest port number, stations + 1
    bool dynamic = false;                  // the station count comes from st_total
    int z500Groups = 0;                    // key-telephone key groups
    int z501Groups = 0;                    // DSS console key groups (0: the model has no DSS consoles)
    int funcMax = 100;                     // key function codes
    int speedDialCapacity = 0;             // speed-dial entries the number and name areas hold
    std::array<int, 10> speedDialSizes{};  // entries offered by each Zone225 choice

    // Shapes of the zone tables.
    int max100 = 0;       // Zone100 rows
    int zone200Rows = 0;  // Zone200 rows
    int zone301Rows = 0, zone302Relays = 0, zone303Sensors = 0, zone305Rows = 0, zone306Rows = 0,
        zone308Rows = 0;
    int zone400Rows = 0, zone400Cols = 0, zone401Rows = 0, zone401Cols = 0, zone402Rows = 0, zone402Cols = 0;
    int zone403Codes = 0;  // force account codes kept in Zone403 (models without a FAC table)
    int facCodes = 0;      // force account codes of the FAC table (FAC models only)
    int zone405Rows = 0;   // Zone405 has one column per CO line (currCo)
    int zone406Rows = 0;   // rows of the Zone406 to Zone411 passwords
    int zone600Cols = 0;   // stations per CO line in Zone600 and Zone601
    int zone602Rows = 0, zone602Cols = 0, zone603Rows = 0, zone607Rows = 0, zone607Cols = 0, zone608Rows = 0;
    int isdnEntries = 0;    // Zone610/611 entries (0: the model has no ISDN lines)
    int blockLength = 128;  // longest block of the zone data
    QList<PhoneType> phoneTypes;
    // [ZoneSetting] keys that are on; every other key of that section is written 0.
    QStringList zonesOn;

    // The installation the default data file describes.
    int extDigits = 3;
    int firstExtension = 0;
    int installedCo = 0;
    int installedStations = 0;    // listed stations (DSS consoles included)
    int dssConsoles = 0;          // the last listed stations are DSS consoles
    int speedDialChoice = 0;      // Zone225 value
    bool speedDialNames = false;  // Zone227 value
    int speedDialEntriesFilled = 0;
    QString programmingPassword;  // digits of the first Zone301 password
    QList<int> cardOrder;         // dynamic models: the order in which the 8-port cards are listed

    bool isFacModel() const { return modelCode == 17 || (modelCode == 3 && familyLetters.startsWith(u'F')); }
    bool hasDss() const { return z501Groups > 0; }
    bool hasIsdn() const { return isdnEntries > 0; }
};

// The models this installation ships, in model-number order.
const QList<ModelSpec>& ShippedModels();

// The protected sample data file: which model's data it carries, its name and its password.
struct ProtectedSample {
    int modelCode = 0;
    QString dataFile;
    QString password;
};
const ProtectedSample& ShippedProtectedSample();

}  // namespace pabx::datagen
