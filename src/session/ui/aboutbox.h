#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace pabx {

struct TextTable;

// The about box: the program's name and version, two lines of the language file and the web address
// of the start-up file, which opens in the browser when clicked. Its texts are filled again each time
// it becomes active, from the text table of that moment.
class TAboutBox final : public QDialog {
    Q_OBJECT
public:
    TAboutBox(const TextTable& texts, QString versionText, QString urlAddress, QWidget* owner = nullptr);

    void FormActivate();
    void lblURLClick();
    void spbTransferClick();

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblComments = nullptr;
    QLabel* lblURL = nullptr;
    QPushButton* spbTransfer = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TextTable& m_texts;
    QString m_versionText;
    QString m_urlAddress;
};

}  // namespace pabx
