/*
 * Maps a link picture and a link mode to the name of the icon file that shows it: link mode 1
 * picks the modem set, any other mode picks the direct-line set.
 */
#include "linkpictures.h"

namespace pabx {

QString LinkPictureFile(LinkPicture picture, int linkMode) {
    const bool modem = linkMode == 1;
    switch (picture) {
        case LinkPicture::Downloading:
            return modem ? QStringLiteral("ConnectModemDownload.ico")
                         : QStringLiteral("ConnectRs232Download.ico");
        case LinkPicture::Uploading:
            return modem ? QStringLiteral("ConnectModemupload.ico")
                         : QStringLiteral("ConnectRs232upload.ico");
        case LinkPicture::Connected:
            return modem ? QStringLiteral("ConnectModem.ico") : QStringLiteral("ConnectRs232.ico");
        case LinkPicture::Disconnected:
            return modem ? QStringLiteral("DisConnectModem.ico") : QStringLiteral("DisConnectRs232.ico");
    }
    // Reached only by a value that none of the four cases names, which gets an empty name.
    return {};
}

}  // namespace pabx
