/*
 * Turns the JSON configuration and single fault descriptions into a SimConfig. The tables at the
 * top pair each enum value with its name and serve both directions of lookup, names being matched
 * without regard to case. applyJson walks the file's sections through small readers that leave a
 * field alone when its key is absent and report a mismatched type as a message; PABX_TRY returns
 * the first such message. Paths are resolved against a base folder the caller passes in.
 */
#include "simconfig.h"

#include <QDir>
#include <QRegularExpression>
#include <array>
#include <utility>

namespace pabx::sim {

namespace {

// Names used in a fault's transfer key; the array's size, 14, must match the entries listed.
const std::array<std::pair<Transfer, const char*>, 14> kTransfers{{
    {Transfer::Any, "any"},
    {Transfer::System, "system"},
    {Transfer::DownloadAll, "downloadAll"},
    {Transfer::DownloadSpeedDial, "downloadSpeedDial"},
    {Transfer::DownloadFac, "downloadFac"},
    {Transfer::DownloadZones, "downloadZones"},
    {Transfer::UploadAll, "uploadAll"},
    {Transfer::UploadSpeedDial, "uploadSpeedDial"},
    {Transfer::UploadFac, "uploadFac"},
    {Transfer::UploadZones, "uploadZones"},
    {Transfer::Clock, "clock"},
    {Transfer::EnterLoader, "enterLoader"},
    {Transfer::Xmodem, "xmodem"},
    {Transfer::Loader, "loader"},
}};

// Boot loader steps for a fault's at key; parseFault stores the enum's integer value in Fault::at.
const std::array<std::pair<LoaderStep, const char*>, 6> kLoaderSteps{{
    {LoaderStep::Countdown, "countdown"},
    {LoaderStep::Prompt, "prompt"},
    {LoaderStep::Upgrade, "upgrade"},
    {LoaderStep::Erase, "erase"},
    {LoaderStep::Complete, "complete"},
    {LoaderStep::Run, "run"},
}};

// Fault kinds for the kind key, as faultKindName and faultKindFromName see them.
const std::array<std::pair<FaultKind, const char*>, 13> kKinds{{
    {FaultKind::Silence, "silence"},
    {FaultKind::Nak, "nak"},
    {FaultKind::Stray, "stray"},
    {FaultKind::Short, "short"},
    {FaultKind::BadChecksum, "badChecksum"},
    {FaultKind::WrongBlock, "wrongBlock"},
    {FaultKind::Split, "split"},
    {FaultKind::Joined, "joined"},
    {FaultKind::LateBlock, "lateBlock"},
    {FaultKind::NoCarrier, "noCarrier"},
    {FaultKind::LineGone, "lineGone"},
    {FaultKind::Model, "model"},
    {FaultKind::Family, "family"},
}};

// An empty path stays empty and an absolute one is kept; a relative one joins the base folder, so
// data.bin with base /cfg becomes /cfg/data.bin.
QString resolvePath(const QString& path, const QString& baseDir) {
    if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
    return QDir(baseDir).absoluteFilePath(path);
}

// Reads an integer key when present; a value of another type is an error.
std::optional<QString> readInt(const QJsonObject& o, const char* key, int& target, const QString& where) {
    const auto v = o.value(QLatin1String(key));
    // An absent key leaves target as it was, so defaults and values set earlier survive; nullopt
    // means no error, and a message means the key had the wrong type.
    if (v.isUndefined()) return std::nullopt;
    if (!v.isDouble()) return QStringLiteral("%1.%2: a number is needed").arg(where, QLatin1String(key));
    target = v.toInt();
    return std::nullopt;
}

std::optional<QString> readBool(const QJsonObject& o, const char* key, bool& target, const QString& where) {
    const auto v = o.value(QLatin1String(key));
    if (v.isUndefined()) return std::nullopt;
    // Same rule as readInt, for true or false only; a number such as 1 is refused.
    if (!v.isBool()) return QStringLiteral("%1.%2: true or false is needed").arg(where, QLatin1String(key));
    target = v.toBool();
    return std::nullopt;
}

std::optional<QString> readString(const QJsonObject& o, const char* key, QString& target,
                                  const QString& where) {
    const auto v = o.value(QLatin1String(key));
    if (v.isUndefined()) return std::nullopt;
    // Same rule for text; a number is refused rather than converted.
    if (!v.isString()) return QStringLiteral("%1.%2: a text is needed").arg(where, QLatin1String(key));
    target = v.toString();
    return std::nullopt;
}

// Returns the first error at once, so later keys are not read; fields already assigned before the
// failure stay changed in the target.
#define PABX_TRY(expr) \
    if (auto e = (expr)) return e

}  // namespace

// Linear search of the table; a value missing from it gives an empty name.
QString transferName(Transfer t) {
    for (const auto& [value, name] : kTransfers)
        if (value == t) return QLatin1String(name);
    return {};
}

// Case is ignored, so DownloadAll and downloadall both match; an unknown name gives nullopt.
std::optional<Transfer> transferFromName(const QString& name) {
    for (const auto& [value, n] : kTransfers)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return value;
    return std::nullopt;
}

QString faultKindName(FaultKind k) {
    for (const auto& [value, name] : kKinds)
        if (value == k) return QLatin1String(name);
    return {};
}

std::optional<FaultKind> faultKindFromName(const QString& name) {
    for (const auto& [value, n] : kKinds)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return value;
    return std::nullopt;
}

QString loaderStepName(LoaderStep step) {
    for (const auto& [value, name] : kLoaderSteps)
        if (value == step) return QLatin1String(name);
    return {};
}

std::optional<LoaderStep> loaderStepFromName(const QString& name) {
    for (const auto& [value, n] : kLoaderSteps)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return value;
    return std::nullopt;
}

// Spaces, commas and colons are removed first, so 0A:0B:0C:0D and 0a0b0c0d give the same four
// bytes; anything but exactly eight hexadecimal digits left over gives nullopt.
std::optional<QByteArray> parseGuard(const QString& text) {
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[\\s,:]")));
    if (digits.size() != 8 ||
        !QRegularExpression(QStringLiteral("^[0-9A-Fa-f]{8}$")).match(digits).hasMatch())
        return std::nullopt;
    return QByteArray::fromHex(digits.toLatin1());
}

std::optional<QString> parseFault(const QJsonObject& json, Fault& fault) {
    // A missing or non-text kind reads as an empty name, which matches no kind and is reported as
    // unknown.
    const QString kindName = json.value(QLatin1String("kind")).toString();
    const auto kind = faultKindFromName(kindName);
    if (!kind) return QStringLiteral("faults: unknown kind \"%1\"").arg(kindName);
    // Resets the target so nothing from an earlier use of the same Fault survives.
    fault = Fault{};
    fault.kind = *kind;
    // Model and Family start with times at -1 instead of the default; a times key read further
    // down still overrides it.
    if (fault.kind == FaultKind::Model || fault.kind == FaultKind::Family) fault.times = -1;
    const QString where = QStringLiteral("faults[%1]").arg(kindName);
    if (json.contains(QLatin1String("transfer"))) {
        const QString name = json.value(QLatin1String("transfer")).toString();
        const auto t = transferFromName(name);
        if (!t) return QStringLiteral("%1.transfer: unknown transfer \"%2\"").arg(where, name);
        fault.transfer = *t;
    }
    const auto at = json.value(QLatin1String("at"));
    // The transfer key is read before at, because at means a loader step name for Loader and a
    // number (or start) for the rest.
    if (fault.transfer == Transfer::Loader) {
        const auto step = loaderStepFromName(at.toString());
        if (!step)
            return QStringLiteral(
                       "%1.at: the boot loader's step is needed (countdown, prompt, upgrade, erase, "
                       "complete, run)")
                .arg(where);
        // Loader faults are limited to the silence kind, whatever step they name.
        if (fault.kind != FaultKind::Silence)
            return QStringLiteral("%1: the boot loader can only fall silent").arg(where);
        fault.at = int(*step);
    } else if (at.isString() && at.toString() == QLatin1String("start"))
        fault.at = -1;
    else
        PABX_TRY(readInt(json, "at", fault.at, where));
    PABX_TRY(readInt(json, "times", fault.times, where));
    if (fault.kind == FaultKind::Model) {
        if (!json.value(QLatin1String("value")).isDouble())
            return QStringLiteral("%1.value: the model number is needed").arg(where);
        fault.value = json.value(QLatin1String("value")).toInt();
        // A model value must be a number from 0 to 255; a missing or non-numeric value is refused.
        if (fault.value < 0 || fault.value > 255) return QStringLiteral("%1.value: 0 to 255").arg(where);
    }
    if (fault.kind == FaultKind::Family) {
        // Family takes exactly two characters, converted to Latin-1; a missing value becomes empty
        // and is refused.
        fault.letters = json.value(QLatin1String("value")).toString().toLatin1();
        if (fault.letters.size() != 2) return QStringLiteral("%1.value: two letters are needed").arg(where);
    }
    return std::nullopt;
}

std::optional<QString> parseFaults(const QJsonArray& json, QList<Fault>& faults) {
    // Faults are gathered in a local list so that an error leaves the caller's list untouched; on
    // success the caller's list is replaced, not extended.
    QList<Fault> parsed;
    for (const auto& item : json) {
        if (!item.isObject()) return QStringLiteral("faults: each fault is an object");
        Fault f;
        PABX_TRY(parseFault(item.toObject(), f));
        parsed.append(f);
    }
    faults = parsed;
    return std::nullopt;
}

std::optional<QString> applyJson(SimConfig& c, const QJsonObject& json, const QString& baseDir) {
    QString path;
    // dataFile and modelDefinition change only when present; path is a scratch variable reused by
    // each path key.
    if (json.contains(QLatin1String("dataFile"))) {
        PABX_TRY(readString(json, "dataFile", path, QStringLiteral("config")));
        c.dataFile = resolvePath(path, baseDir);
    }
    if (json.contains(QLatin1String("modelDefinition"))) {
        PABX_TRY(readString(json, "modelDefinition", path, QStringLiteral("config")));
        c.modelFile = resolvePath(path, baseDir);
    }
    PABX_TRY(readBool(json, "exitOnStdinEof", c.exitOnStdinEof, QStringLiteral("config")));

    // A missing or non-object section reads as an empty object, so every field of that section
    // keeps its current value.
    const QJsonObject modem = json.value(QLatin1String("modem")).toObject();
    const QString m = QStringLiteral("modem");
    PABX_TRY(readBool(modem, "enabled", c.modem.enabled, m));
    PABX_TRY(readInt(modem, "connectRate", c.modem.connectRate, m));
    PABX_TRY(readInt(modem, "dialDelayMs", c.modem.dialDelayMs, m));
    PABX_TRY(readBool(modem, "echo", c.modem.echo, m));
    PABX_TRY(readBool(modem, "hangUpOnAth", c.modem.hangUpOnAth, m));
    const auto answers = modem.value(QLatin1String("answer"));
    // answer may be one text or a list; a list replaces the current answers, and a non-text item
    // becomes empty text that the check below refuses.
    if (answers.isString())
        c.modem.answers = QStringList{answers.toString()};
    else if (answers.isArray()) {
        c.modem.answers.clear();
        for (const auto& a : answers.toArray()) c.modem.answers.append(a.toString());
    }
    static const QStringList knownAnswers{QStringLiteral("connect"),   QStringLiteral("busy"),
                                          QStringLiteral("noAnswer"),  QStringLiteral("noDialtone"),
                                          QStringLiteral("noCarrier"), QStringLiteral("silent")};
    // These checks run on the resulting list whether or not the file gave an answer key, and the
    // comparison with the known names is case-sensitive.
    if (c.modem.answers.isEmpty()) return QStringLiteral("modem.answer: at least one answer is needed");
    for (const QString& a : std::as_const(c.modem.answers))
        if (!knownAnswers.contains(a)) return QStringLiteral("modem.answer: unknown answer \"%1\"").arg(a);

    const QJsonObject loader = json.value(QLatin1String("loader")).toObject();
    const QString l = QStringLiteral("loader");
    if (loader.contains(QLatin1String("guard"))) {
        // A guard that is not text reads as empty and fails the same eight-digit check as --guard.
        const auto guard = parseGuard(loader.value(QLatin1String("guard")).toString());
        if (!guard) return QStringLiteral("loader.guard: four bytes in hexadecimal are needed");
        c.loader.guard = *guard;
    }
    PABX_TRY(readString(loader, "eraseCode", c.loader.eraseCode, l));
    // An empty erase code is accepted; otherwise it must be exactly eight decimal digits, such as
    // 12345678.
    if (!c.loader.eraseCode.isEmpty() &&
        !QRegularExpression(QStringLiteral("^[0-9]{8}$")).match(c.loader.eraseCode).hasMatch())
        return QStringLiteral("loader.eraseCode: eight decimal digits are needed");
    PABX_TRY(readBool(loader, "startInLoader", c.loader.startInLoader, l));
    PABX_TRY(readInt(loader, "restartDelayMs", c.loader.restartDelayMs, l));
    PABX_TRY(readInt(loader, "countdownSeconds", c.loader.countdownSeconds, l));
    PABX_TRY(readInt(loader, "countdownTickMs", c.loader.countdownTickMs, l));
    PABX_TRY(readBool(loader, "applicationPresent", c.loader.applicationPresent, l));
    PABX_TRY(readBool(loader, "imageRuns", c.loader.imageRuns, l));
    PABX_TRY(readBool(loader, "flashEmpty", c.loader.flashEmpty, l));
    PABX_TRY(readInt(loader, "flashChecks", c.loader.flashChecks, l));
    PABX_TRY(readInt(loader, "flashCheckIntervalMs", c.loader.flashCheckIntervalMs, l));
    PABX_TRY(readInt(loader, "eraseMs", c.loader.eraseMs, l));
    PABX_TRY(readBool(loader, "upgradeAnswersC", c.loader.upgradeAnswersC, l));
    PABX_TRY(readInt(loader, "pollIntervalMs", c.loader.pollIntervalMs, l));
    PABX_TRY(readInt(loader, "packetTimeoutMs", c.loader.packetTimeoutMs, l));
    PABX_TRY(readString(loader, "flashError", c.loader.flashError, l));
    PABX_TRY(readInt(loader, "writeErrorAt", c.loader.writeErrorAt, l));
    PABX_TRY(readBool(loader, "echo", c.loader.echo, l));
    static const QStringList flashErrors{QString(), QStringLiteral("writeError"), QStringLiteral("noFlashId"),
                                         QStringLiteral("deviceUnknown"), QStringLiteral("cannotUpgrade")};
    // flashError must be empty or one of the four names listed, and the comparison is
    // case-sensitive.
    if (!flashErrors.contains(c.loader.flashError))
        return QStringLiteral("loader.flashError: unknown flash error \"%1\"").arg(c.loader.flashError);

    const QJsonObject timing = json.value(QLatin1String("timing")).toObject();
    const QString t = QStringLiteral("timing");
    PABX_TRY(readInt(timing, "replyDelayMs", c.timing.replyDelayMs, t));
    PABX_TRY(readInt(timing, "replyGapMs", c.timing.replyGapMs, t));
    PABX_TRY(readInt(timing, "splitGapMs", c.timing.splitGapMs, t));
    PABX_TRY(readInt(timing, "frameTimeoutMs", c.timing.frameTimeoutMs, t));
    PABX_TRY(readInt(timing, "idleTimeoutMs", c.timing.idleTimeoutMs, t));
    PABX_TRY(readInt(timing, "nakFollowUpMs", c.timing.nakFollowUpMs, t));
    PABX_TRY(readInt(timing, "lateBlockDelayMs", c.timing.lateBlockDelayMs, t));
    PABX_TRY(readInt(timing, "lineBaud", c.timing.lineBaud, t));
    // Zero is allowed here, as on the command line; only a negative speed is refused.
    if (c.timing.lineBaud < 0) return QStringLiteral("timing: lineBaud must not be negative");

    const QJsonObject outputs = json.value(QLatin1String("outputs")).toObject();
    const QString o = QStringLiteral("outputs");
    // Each output key maps to the field it fills, and each path is resolved against the base
    // folder like dataFile.
    const std::array<std::pair<const char*, QString*>, 5> outs{{{"deviceFile", &c.outputs.deviceFile},
                                                                {"memory", &c.outputs.memory},
                                                                {"log", &c.outputs.log},
                                                                {"state", &c.outputs.state},
                                                                {"xmodem", &c.outputs.xmodem}}};
    for (const auto& [key, target] : outs) {
        if (!outputs.contains(QLatin1String(key))) continue;
        PABX_TRY(readString(outputs, key, path, o));
        *target = resolvePath(path, baseDir);
    }

    // Faults from the file are appended to any already in the configuration rather than replacing
    // them.
    if (json.contains(QLatin1String("faults"))) {
        if (!json.value(QLatin1String("faults")).isArray()) return QStringLiteral("faults: a list is needed");
        QList<Fault> faults;
        PABX_TRY(parseFaults(json.value(QLatin1String("faults")).toArray(), faults));
        c.faults += faults;
    }

    // A systemRecords key replaces the whole list; a value that is not a list reads as empty and
    // clears it, and an item that is not an object gives an entry with every field at its default.
    if (json.contains(QLatin1String("systemRecords"))) {
        c.systemRecords.clear();
        for (const auto& item : json.value(QLatin1String("systemRecords")).toArray()) {
            const QJsonObject r = item.toObject();
            SystemRecordLayout entry;
            const QString where = QStringLiteral("systemRecords");
            PABX_TRY(readInt(r, "type", entry.type, where));
            PABX_TRY(readInt(r, "part", entry.part, where));
            PABX_TRY(readInt(r, "offset", entry.offset, where));
            PABX_TRY(readInt(r, "length", entry.length, where));
            // Only type and length are held to one byte, 0 to 255; the error message names no
            // item.
            if (entry.type < 0 || entry.type > 255 || entry.length < 0 || entry.length > 255)
                return QStringLiteral("systemRecords: type and length must each fit one byte");
            c.systemRecords.append(entry);
        }
    }
    return std::nullopt;
}

}  // namespace pabx::sim
