#include "exchangewindow.h"

#include <QTest>

#include "link/link.h"
#include "link/linktiming.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"

namespace pabx::test {

namespace {
// The exchange is another process and the machine may be slow: conditions are awaited this long at
// most, and end as soon as they hold.
constexpr int kPatienceMs = 60000;
}  // namespace

void ExchangeWindow::start(ScriptedDialogs& dialogs, const QString& exchange, const QJsonArray& faults,
                           const LinkTiming& timing, const std::function<bool(const Model&)>& ready) {
    sim = std::make_unique<SimulatedExchange>();
    sim->setModel(folder.path(QStringLiteral("define/%1.ini").arg(exchange.toLower())),
                  folder.path(QStringLiteral("dbf/%1.QVR").arg(exchange)));
    sim->useQuickTiming();
    sim->setSection(QStringLiteral("timing"), {{QLatin1String("idleTimeoutMs"), 60000}});
    for (const auto& f : faults) sim->addFault(f.toObject());
    QVERIFY2(sim->start(kPatienceMs), qPrintable(sim->errorString()));
    QVERIFY(sim->mapToComPort(1));
    dialogs.onDialog(AnswerLogin(QString(), QString()));
    main = NewMainWindow();
    main->link().setTiming(timing);
    main->show();
    QVERIFY2(
        QTest::qWaitFor([&] { return main->link().port().isOpen() && ready(main->model()); }, kPatienceMs),
        qPrintable(dialogs.texts().join(QLatin1Char('|'))));
    dialogs.clear();
}

}  // namespace pabx::test
