#pragma once

#include <QDialog>
#include <QPushButton>
#include <QStringList>

namespace pabx {

class DigitGridBinding;
class Session;
class StringGrid;
struct Zone300Layout;

// The Zone309 extension numbers: one number of up to eight digits for each row of the station list,
// entry l for list position l (not for the port number). Every change is written when it is typed;
// OK only closes.
class TfrmZone309ExtNo final : public QDialog {
    Q_OBJECT
public:
    // stations: the texts of the station list (CB_Port), in list order. Only the rows whose numbers lie
    // inside Zone309 are shown.
    TfrmZone309ExtNo(Session& session, const Zone300Layout& layout, const QStringList& stations,
                     QWidget* parent = nullptr);

    StringGrid* sgExtNo = nullptr;
    QPushButton* btnOK = nullptr;

signals:
    void beeped();

private:
    void FormShow(const Zone300Layout& layout, const QStringList& stations);

    Session& m_session;
    DigitGridBinding* m_binding = nullptr;
};

}  // namespace pabx
