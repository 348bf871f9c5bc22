#pragma once

#include <QString>

#include "core/datafile.h"
#include "core/filepassword.h"

namespace pabx {

class Session;

// The data-file commands (New, Open, Save and the start-up's load) as far as they need no window: the
// checked read, the message for a file that cannot be used, putting a file in force and the atomic
// save. The window adds the questions, the file dialogs, the file password and the page refresh.

// The message for a file that could not be read whole: one that names its size for a file of the
// wrong size, else MessageString 021 with the path and the system's reason.
QString UnreadableDataFileMessage(const Session& session, const QString& path, const DataFileRead& read);

// Puts a data file that was read whole into the session: its password record, the image and the
// staging image. The data are then those of the file, so they are not modified.
void AcceptDataFile(Session& session, const DataFileRead& read);

// The bytes a save writes: the image with the password record in its last 26 bytes.
QByteArray DataFileBytes(const Session& session, const PasswordRecord& record);

// Writes the image with the record to path, atomically. On success the image takes the record, the
// data file is path and the data are no longer modified; on failure (false, with *errorText) the old
// file, the image and the modified state stay as they were.
bool SaveDataFile(Session& session, const QString& path, const PasswordRecord& record,
                  QString* errorText = nullptr);

}  // namespace pabx
