#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "model.h"

namespace pabx {

class DataImage;
class IniFile;

// One entry of the start-up file's model list ([PABXVersion], key = model number in decimal):
// "definition file,type caption,picture file".
struct ModelEntry {
    QString fileName;     // in the folder "define"
    QString typeCaption;  // shown on the System page
    QString picture;      // in the folder "bmps"
};

// The highest model number the model list is read for; higher numbers name their definition by the
// version letters of the image instead.
constexpr int kHighestListedModel = 22;

// Splits an entry's three comma-separated fields.
ModelEntry ParseModelEntry(const QString& value);

// The model list entry of modelCode, or none when the start-up file has no such key or the number is
// above highestKey (the identification reads keys up to 22, the system-parameter download up to 21).
std::optional<ModelEntry> FindModelEntry(const IniFile& startUp, int modelCode,
                                         int highestKey = kHighestListedModel);

// What the user is told when a model number has no entry in the model list: the model in force stays.
QString NoModelEntryMessage(int modelCode, const QString& startUpPath);

// The System page's identification labels and product picture, as plain texts.
struct SystemPageTexts {
    QString lblType, lblVersion, lblPort, lblStation, lblMaxStation, lblMode, lblCO, lblMaxCO;
    QString picturePath;  // the product picture in "bmps"; empty when the entry names none usable
};

// What identifying a data image needs besides the image and the model in force.
struct IdentifyContext {
    QString languageFile;  // full path of the language file chosen at login ([Title] captions)
    uint8_t linkMode = 0;  // 0 RS232, 1 modem
    QString portName;      // "COM1" .. "COM8"
};

// Everything an identification puts in force, computed without touching the program's state.
struct Identification {
    uint8_t modelCode = 0;
    QString modelFileName;
    QString productPicture;
    QString comPortCaption;  // the bare captions of lblPort and lblMode, kept for the link settings
    QString modeCaption;
    Model model;
    SystemPageTexts page;
};

struct IdentifyResult {
    std::optional<Identification> identification;
    QString error;  // why the model in force stays
    explicit operator bool() const { return identification.has_value(); }
};

// Decides which exchange model the image belongs to: the model number is the image byte at the model
// in force's model-number offset (byte 0 before any model is loaded); the start-up file's model list
// names its definition, caption and picture; the definition is loaded and checked whole; the System
// page texts are built from the language file's [Title] captions and the image's counts at the new
// model's offsets. A model number without an entry, or a definition that cannot be used, gives an
// error and nothing else: the caller keeps the model in force.
IdentifyResult IdentifyModelFromImage(const DataImage& image, const Model& inForce,
                                      const IdentifyContext& context);

}  // namespace pabx
