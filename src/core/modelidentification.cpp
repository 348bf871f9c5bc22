/*
 * Works out which exchange model a data image belongs to and builds everything that model would
 * put in force, without changing the program's state. The model number and version letters come
 * from the image. The start-up file's [PABXVersion] list, or the version letters for numbers above
 * kHighestListedModel, names the definition, and LoadModel loads it. The System page texts are put
 * together from the language file's [Title] captions and from image counts read at the new model's
 * offsets. Any failure returns only an error message.
 */
#include "modelidentification.h"

#include <QDir>
#include <QFileInfo>

#include "dataimage.h"
#include "helpers.h"
#include "inifile.h"
#include "modeldefinition.h"
#include "modelloader.h"
#include "programfolder.h"

namespace pabx {

namespace {
const QString kComma = QStringLiteral(",");
}

ModelEntry ParseModelEntry(const QString& value) {
    return ModelEntry{GetDelimitedField(1, value, kComma), GetDelimitedField(2, value, kComma),
                      GetDelimitedField(3, value, kComma)};
}

std::optional<ModelEntry> FindModelEntry(const IniFile& startUp, int modelCode, int highestKey) {
    // The range check comes before any lookup: code 22 with highestKey 21 gives none without
    // touching the file.
    if (modelCode < 0 || modelCode > highestKey) return std::nullopt;
    const QString section = QStringLiteral("PABXVersion");
    const QString key = QString::number(modelCode);
    // A key that is present but empty still gives an entry, with empty fields.
    if (!startUp.hasKey(section, key)) return std::nullopt;
    return ParseModelEntry(startUp.readString(section, key, QString()));
}

QString NoModelEntryMessage(int modelCode, const QString& startUpPath) {
    return QStringLiteral(
               "The exchange model %1 is not in the model list ([PABXVersion] of %2). "
               "The model in force stays.")
        .arg(modelCode)
        .arg(QDir::toNativeSeparators(startUpPath));
}

IdentifyResult IdentifyModelFromImage(const DataImage& image, const Model& inForce,
                                      const IdentifyContext& context) {
    IdentifyResult result;
    const IniFile startUp(ProgramFolder::current().path(QStringLiteral("Init\\StartUp.ini")));
    const IniFile language(context.languageFile);

    // The number is read at the model in force's offset; before any load MpuVerAddr is 0, so byte
    // 0 is used.
    const uint8_t modelCode = image.byte(inForce.MpuVerAddr);
    QString version;
    // The version text is image bytes 2 to 5, each byte taken as one character code, so it is
    // always four characters.
    for (int offset = 2; offset <= 5; ++offset) version += QChar(image.byte(offset));

    std::optional<ModelEntry> entry = FindModelEntry(startUp, modelCode);
    // This path is used only when the list lookup fails and the code is above 22; the version
    // text, split like a list entry, supplies the file name.
    if (!entry && modelCode > kHighestListedModel) {
        // Numbers beyond the list name their definition by the image's version letters; such a name
        // comes from the data, so it is used only as a plain file that exists in "define".
        const ModelEntry candidate = ParseModelEntry(version);
        const QString path = ModelDefinition::pathOf(candidate.fileName);
        if (!path.isEmpty() && QFileInfo(path).isFile()) entry = candidate;
    }
    if (!entry) {
        result.error = NoModelEntryMessage(modelCode, startUp.path());
        return result;
    }

    // Image byte 2, the first version letter, is passed to the loader as well; a failed load
    // returns its own error.
    ModelLoad load = LoadModel(entry->fileName, modelCode, image.byte(2));
    if (!load) {
        result.error = load.error;
        return result;
    }

    Identification id;
    id.modelCode = modelCode;
    id.modelFileName = entry->fileName;
    id.productPicture = entry->picture;
    // The loaded model moves into the identification; the model in force is not touched.
    id.model = std::move(*load.model);
    const Model& model = id.model;

    const QString title = QStringLiteral("Title");
    // A missing caption reads "Error".
    const auto caption = [&](const char* key) {
        return language.readString(title, QLatin1String(key), QStringLiteral("Error"));
    };
    const auto number = [&](int value) { return QStringLiteral(" ") + QString::number(value); };
    SystemPageTexts& page = id.page;
    page.lblType = caption("PABXTypeCaption") + QStringLiteral(" ") + entry->typeCaption;
    page.lblVersion = caption("PABXVersionCaption") + QStringLiteral(" ") + version;
    id.comPortCaption = caption("PABXPortNoCaption");
    page.lblPort = id.comPortCaption + QStringLiteral(" ") + context.portName;
    page.lblStation = caption("PABXStationCaption") + number(image.byte(model.StTotalAddr));
    // The byte is widened to int before subtracting, so a byte of 0 shows -1 instead of wrapping.
    page.lblMaxStation = caption("PABXMaxStationCaption") + number(int(image.byte(model.MaxStAddr)) - 1);
    id.modeCaption = caption("PABXModeCaption");
    // Any nonzero linkMode shows Modem.
    page.lblMode =
        id.modeCaption + (context.linkMode != 0 ? QStringLiteral(" Modem") : QStringLiteral(" RS232"));
    page.lblCO = caption("PABXCOCaption") + number(image.byte(model.TkTotalAddr));
    page.lblMaxCO = caption("PABXMaxCOCaption") + number(image.byte(model.MaxTkAddr));
    // A picture name that is not a plain file name leaves picturePath empty.
    if (ProgramFolder::isPlainFileName(entry->picture))
        page.picturePath = ProgramFolder::current().path(QStringLiteral("bmps\\") + entry->picture);

    // On success result.error stays empty; the bool operator reports success from identification
    // alone.
    result.identification = std::move(id);
    return result;
}

}  // namespace pabx
