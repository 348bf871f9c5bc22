#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/datadocument.h"
#include "core/model.h"
#include "openedwindow.h"
#include "session/session.h"
#include "session/ui/frmcode.h"
#include "support/filebytes.h"
#include "widgets/stringgrid.h"
#include "zones/speeddial.h"
#include "zones/ui/speeddialpage.h"
#include "zones/ui/speeddialview.h"
#include "zones/ui/systempage.h"
#include "zones/ui/zone300page.h"
#include "zones/ui/zone300view.h"
#include "zones/zone300layout.h"

using namespace pabx;
using test::ChangedOffsets;
using test::OpenedWindow;

namespace {
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The first item of a list other than the one it shows.
int anotherItem(const QComboBox* list) {
    return list->currentIndex() == 1 ? 2 : 1;
}

// Saves the data under path with the Save command, without a file password.
void save(OpenedWindow& w, const QString& path) {
    w.dialogs.onDialog([](QDialog& dialog) {
        auto* code = qobject_cast<TfrmCode*>(&dialog);
        if (!code) return int(QDialog::Rejected);
        code->BitBtn2->click();  // no file password
        return code->result();
    });
    w.dialogs.answerFileName(path);
    w.main->spbSaveClick();
}

// The window's look with a page in front, saved where PABX_SCREENSHOT_DIR names.
void screenshot(TfrmMain& main, QWidget* page, const QString& name) {
    const QByteArray dir = qgetenv("PABX_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    main.PageControl1->setCurrentWidget(page);
    QTest::qWait(20);
    main.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}
}  // namespace

// The System, Zone300 and speed-dial pages over a shipped data file: edits made through their widgets
// change only their own bytes, mark the data modified, are saved with the file and shown again when it
// is opened again.
class TestZonePagesRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void editsAreSavedAndShownAgain() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        TfrmMain& main = *w.main;
        const Model& model = main.session().model();
        SystemPage& system = *main.systemPage;
        Zone300Page& z300 = *main.zone300Page;
        SpeedDialPage& spd = *main.speedDialPage;
        const Zone300Layout zone300 = main.zone300View->layout();
        const SpeedDialLayout speedDial = main.speedDialView->layout();
        // The identification once more: the fixture put the language's captions on after the open.
        QVERIFY(main.IdentifyModel());
        screenshot(main, &system, QStringLiteral("system-QX824"));
        screenshot(main, &z300, QStringLiteral("zone300-QX824"));
        screenshot(main, &spd, QStringLiteral("speeddial-QX824"));
        const QByteArray original = w.image();
        QVERIFY(!w.document().isModified());

        // Zone100 row 3, typed; Zone200 row 2, chosen.
        const int zone100 = model.zoneAddress(model.Zone100Block);
        const int zone200 = model.zoneAddress(model.Zone200Block);
        const QString typed =
            w.document().byte(zone100 + 8 + 3) == 77 ? QStringLiteral("78") : QStringLiteral("77");
        test::TypeIntoCell(system.SG_100, 1, 3, typed);
        system.SG_200->setFocus();
        system.SG_200->setCurrentCell(1, 2);
        const int zone200Item = anotherItem(system.CB_Z200);
        test::ChooseItem(system.CB_Z200, zone200Item);
        const QString zone200Text = system.SG_200->Cells(1, 2);
        // A speed-dial number and route.
        test::TypeIntoCell(spd.SG_SPD, 2, 2, QStringLiteral("0812"));
        spd.SG_SPD->setCurrentCell(1, 2);
        const int route = anotherItem(spd.CB_SPD);
        test::ChooseItem(spd.CB_SPD, route);
        // A Zone306 minute, a Zone307 flag and the Zone310 text.
        z300.SG_306->setCurrentCell(1, 1);
        const int minute = anotherItem(z300.CB_306SMin);
        test::ChooseItem(z300.CB_306SMin, minute);
        const bool flag = !z300.chk307_2->isChecked();
        QTest::mouseClick(z300.chk307_2, Qt::LeftButton, {}, QPoint(4, z300.chk307_2->height() / 2));
        QCOMPARE(z300.chk307_2->isChecked(), flag);
        z300.mskZ310->setFocus();
        z300.mskZ310->selectAll();
        QTest::keyClicks(z300.mskZ310, QStringLiteral("Night mode"));

        QVERIFY(w.document().isModified());
        QVERIFY(main.StatusPanels[2]->text().startsWith(QLatin1Char('*')));
        const QByteArray edited = w.image();
        // Each edit lies in its own bytes.
        const int record = speedDial.numberRecord(1);
        for (int offset : ChangedOffsets(original, edited)) {
            const bool expected = offset == zone100 + 8 + 3 || offset == zone200 + 1 ||
                                  (offset >= record && offset < record + speeddial::RecordSize) ||
                                  offset == zone300.z306.start + 1 || offset == *zone300.optionsByte() ||
                                  (offset >= zone300.zone310Addr && offset < zone300.zone310Addr + 80);
            QVERIFY2(expected, qPrintable(QString::number(offset)));
        }
        QCOMPARE(int(w.document().byte(zone100 + 8 + 3)), typed.toInt());
        QCOMPARE(int(w.document().byte(zone200 + 1)), zone200Item);
        QCOMPARE(int(w.document().byte(record)), route);
        QCOMPARE(w.document().bytes(record + 1, 2), QByteArray::fromHex("A812"));
        QCOMPARE(int(w.document().byte(zone300.z306.start + 1)), minute);
        QCOMPARE(bool(w.document().byte(*zone300.optionsByte()) & 0x10), flag);
        QCOMPARE(w.document().bytes(zone300.zone310Addr, 11), QByteArray("Night\0mode\0", 11));

        const QString saved = w.folder.path(QStringLiteral("dbf/edited.qvr"));
        save(w, saved);
        QVERIFY(!w.document().isModified());
        QVERIFY(!main.StatusPanels[2]->text().startsWith(QLatin1Char('*')));
        QCOMPARE(test::ReadFile(saved), edited);

        // Another file, then the saved one again: the pages show the edits.
        w.open(QStringLiteral("QX2496.QVR"));
        QVERIFY(main.IdentifyModel());
        screenshot(main, &z300, QStringLiteral("zone300-QX2496"));
        screenshot(main, &spd, QStringLiteral("speeddial-QX2496"));
        w.open(QStringLiteral("edited.qvr"));
        QCOMPARE(w.image(), edited);
        QVERIFY(!w.document().isModified());
        QCOMPARE(system.SG_100->Cells(1, 3), typed);
        QCOMPARE(system.SG_200->Cells(1, 2), zone200Text);
        QCOMPARE(spd.SG_SPD->Cells(2, 2), QStringLiteral("0812") + QString(26, QLatin1Char('d')));
        QCOMPARE(spd.SG_SPD->Cells(1, 2), spd.CB_SPD->itemText(route));
        QCOMPARE(z300.SG_306->Cells(2, 1), z300.CB_306SMin->itemText(minute));
        QCOMPARE(z300.chk307_2->isChecked(), flag);
        QCOMPARE(z300.mskZ310->text(), QStringLiteral("Night mode"));
    }

    // A model without CO lines: the route list holds its none-item only, a route byte that names no
    // line shows nothing, and choosing the none-item writes that one route byte. A language file
    // without the none-item's text shows "Error".
    void speedDialRoutesWithoutCoLines() {
        auto noNoneItem = [](const test::TestProgramFolder& folder) {
            const QString path = folder.path(QStringLiteral("Init/English.ini"));
            QByteArray text = test::ReadFile(path);
            QVERIFY(text.contains("COZero=Default route\n"));
            text.replace("COZero=Default route\n", "");
            QVERIFY(writeFile(path, text));
        };
        OpenedWindow w(QStringLiteral("QX824.QVR"), noNoneItem);
        TfrmMain& main = *w.main;
        SpeedDialPage& spd = *main.speedDialPage;
        main.session().model().Max_CO = 0;
        main.RefreshAllZoneViews();
        main.ShowSpeedDialTable();
        QCOMPARE(spd.CB_SPD->count(), 1);
        QCOMPARE(spd.CB_SPD->itemText(0), QStringLiteral("Error"));
        const SpeedDialLayout& l = main.speedDialView->layout();
        const uint8_t route = w.document().byte(l.numberRecord(0));
        QVERIFY(route > 0);  // the shipped file routes its first number over a CO line
        QCOMPARE(spd.SG_SPD->Cells(1, 1), QString());
        QCOMPARE(spd.CB_SPD->currentIndex(), -1);
        const QByteArray before = w.image();
        spd.SG_SPD->setCurrentCell(1, 1);
        spd.CB_SPD->setFocus();
        QTest::keyClick(spd.CB_SPD, Qt::Key_Down);
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{l.numberRecord(0)});
        QCOMPARE(w.document().byte(l.numberRecord(0)), uint8_t(0));
        QCOMPARE(spd.SG_SPD->Cells(1, 1), QStringLiteral("Error"));
    }

    // Opening a file first refreshes the pages with the model in force, whose Zone310 may lie anywhere
    // in the new data: showing it there writes nothing, and the data stay those of the file.
    void openingAnotherModelLeavesTheDataAsTheFileHolds() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        const Zone300Layout before = w.main->zone300View->layout();
        QByteArray other = test::ReadFile(w.folder.path(QStringLiteral("dbf/QX2496.QVR")));
        QCOMPARE(other.size(), DataImage::Size);
        // Where the model in force keeps its text, the other file holds a text with blanks.
        other.replace(before.zone310Addr, 80, QByteArray("A B") + QByteArray(77, ' '));
        QVERIFY(writeFile(w.folder.path(QStringLiteral("dbf/OTHER.QVR")), other));
        w.dialogs.answerFileName(w.folder.path(QStringLiteral("dbf/OTHER.QVR")));
        w.main->spbOpenClick();
        QVERIFY(w.main->zone300View->layout().zone310Addr != before.zone310Addr);
        QCOMPARE(w.image(), other);
        QVERIFY(!w.document().isModified());
    }
};

QTEST_MAIN(TestZonePagesRoundTrip)
#include "tst_zonepagesroundtrip.moc"
