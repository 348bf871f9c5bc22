#pragma once

#include <QObject>
#include <QString>

namespace pabx {

class DataDocument;
class Link;
struct MainState;
struct Model;
struct TextTable;

// What a transfer works on: the line, the data, the model in force, the shared flags and the texts
// of its messages. All of them outlive the transfer.
struct TransferContext {
    Link& link;
    DataDocument& document;
    Model& model;
    MainState& state;
    const TextTable& texts;
};

// The link-state pictures of the main window (imgStatus and imgConnStatus show the same one).
enum class LinkPicture { Downloading, Uploading, Connected, Disconnected };

// How a transfer ended.
enum class TransferOutcome {
    Succeeded,
    Aborted,   // the user's Disconnect
    Failed,    // no answer, an answer that is not what was asked for, or a frame the port refused
    Declined,  // the user answered No to the model question
};

// What a running transfer tells the windows: the progress box listens to the gauge, the status line
// and the end; the main window to the lamps, the status panel and the pictures. Nothing here shows
// anything itself.
class TransferEvents final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The transfer begins: the progress box opens with its gauge at 0 of maximum; withPanel says
    // whether the lamp panel pnlStatus is shown too.
    void started(int maximum, bool withPanel);
    void progressChanged(int value, int maximum);
    void statusChanged(const QString& text);
    // A frame went out and its answer is awaited: the send lamp on, the receive lamp off.
    void sending();
    void pictureChanged(LinkPicture picture);
    // The transfer has returned; the progress box closes and the lamp panel hides. message is the
    // text to show the user (empty when there is none); the main window takes input again.
    void finished(TransferOutcome outcome, const QString& message);
};

}  // namespace pabx
