#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QTest>

#include "reportfixture.h"
#include "widgets/frmmsg.h"

using namespace pabx;

namespace {

// The box as the window system shows it: grabbed from the screen, not rendered for the test.
QImage BoxOnScreen(TfrmMsg* box) {
    const QPixmap shot = box->screen()->grabWindow(box->winId(), 0, 0, box->width(), box->height());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

// The box as it paints itself now.
QImage BoxRendered(TfrmMsg* box) {
    return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the screen shows what the box painted: the same size, and all but a few pixels alike. The
// painted box must hold dark text pixels, so that a blank box never matches a blank screen.
bool ShowsPainted(const QImage& screen, const QImage& painted) {
    if (screen.size() != painted.size() || painted.isNull()) return false;
    int dark = 0;
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb a = screen.pixel(x, y);
            const QRgb b = painted.pixel(x, y);
            dark += qGray(b) < 96 ? 1 : 0;
            const int diff = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
            differing += diff > 48 ? 1 : 0;
        }
    }
    return dark >= 20 && differing * 100 <= painted.width() * painted.height();
}

// With PABX_TEST_SCREENS set to a folder, the whole screen is saved there as name.png, to be looked at.
void SaveScreen(const QString& name) {
    const QString folder = qEnvironmentVariable("PABX_TEST_SCREENS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Watches every wait box: the paint events that reach its message, and the box once shown.
class BoxWatch final : public QObject {
public:
    BoxWatch() { qApp->installEventFilter(this); }
    ~BoxWatch() override { qApp->removeEventFilter(this); }

    int messagePaints = 0;
    TfrmMsg* shown = nullptr;
    std::function<void(TfrmMsg*)> onShow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("lblMsg") &&
            qobject_cast<TfrmMsg*>(watched->parent()))
            ++messagePaints;
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<TfrmMsg*>(watched)) {
                shown = box;
                if (onShow) onShow(box);
            }
        }
        return false;
    }
};

}  // namespace

class TestWaitBox : public QObject {
    Q_OBJECT
private slots:
    // The page refresh runs no event loop, so its box must be on the screen with its text before the
    // refresh's first zone section runs.
    void refreshBoxIsPaintedBeforeTheWork() {
        test::ReportFixture f;
        QVERIFY(f.open(QStringLiteral("QX824.QVR")));
        BoxWatch watch;
        int runs = 0;
        int paintsBeforeWork = 0;
        bool onScreen = false;
        QString message;
        const auto section = f.main->zoneSections.zone300;
        f.main->zoneSections.zone300 = [&] {
            ++runs;
            paintsBeforeWork = watch.messagePaints;
            if (watch.shown) {
                message = watch.shown->lblMsg->text();
                onScreen = ShowsPainted(BoxOnScreen(watch.shown), BoxRendered(watch.shown));
            }
            SaveScreen(QStringLiteral("refresh"));
            section();
        };
        f.main->RefreshAllZoneViews();
        QCOMPARE(runs, 1);
        QCOMPARE(message, f.main->texts().messageString(30));
        QVERIFY(paintsBeforeWork > 0);
        QVERIFY(onScreen);
    }

    // ALL Data: the box with its gauge at 10 is on the screen before the first section is built, and
    // the gauge on the screen follows every step while the sections are built.
    void allDataGaugeIsPaintedAsItAdvances() {
        test::ReportFixture f;
        QVERIFY(f.open(QStringLiteral("QX824.QVR")));
        f.main->reports().open(f.folder.path(QStringLiteral("QVR.db")));
        BoxWatch watch;
        // What the box painted at its last step, and for each step whether the screen showed it.
        QImage lastPainted;
        int lastValue = -1;
        QList<int> onScreen;
        QList<int> offScreen;
        watch.onShow = [&](TfrmMsg* box) {
            lastPainted = BoxRendered(box);
            lastValue = box->proBar->isHidden() ? -1 : box->proBar->value();
            QObject::connect(box->proBar, &QProgressBar::valueChanged, box, [&, box](int value) {
                // The new value is not painted yet: the screen still shows the step before.
                (ShowsPainted(BoxOnScreen(box), lastPainted) ? onScreen : offScreen) << lastValue;
                if (value == 50) SaveScreen(QStringLiteral("alldata"));
                lastPainted = BoxRendered(box);
                lastValue = value;
            });
        };
        bool built = false;
        f.main->dialogFactories.printReport = [&](TfrmMain& main, const QString& item) {
            main.printReport(item, [&](const ReportForm&, QWidget*) { built = true; });
        };
        f.main->mnuPrint->findChild<QAction*>(QStringLiteral("ALLData1"))->trigger();
        QVERIFY2(f.dialogs.texts().isEmpty(), qPrintable(f.dialogs.texts().join('\n')));
        QVERIFY(built);
        QVERIFY(watch.messagePaints > 0);
        QCOMPARE(offScreen, QList<int>{});
        QCOMPARE(onScreen, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    }
};

QTEST_MAIN(TestWaitBox)
#include "tst_waitbox.moc"
