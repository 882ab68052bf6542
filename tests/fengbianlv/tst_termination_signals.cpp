// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/event_loop/termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace zorvick;

namespace {

// "default", "ignored" or "handled": what the signal does now.
QString CurrentHandler(int signo)
{
    struct sigaction action {};
    sigaction(signo, nullptr, &action);
    if (action.sa_handler == SIG_DFL)
        return "default";
    if (action.sa_handler == SIG_IGN)
        return "ignored";
    return "handled";
}

void MarkerHandler(int) {}

} // namespace

class TerminationSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void signalReachesTheEventLoop_data();
    void signalReachesTheEventLoop();
    void ignoredSignalStaysIgnored();
    void previousHandlersComeBack();
};

void TerminationSignalsTest::signalReachesTheEventLoop_data()
{
    QTest::addColumn<int>("signo");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TerminationSignalsTest::signalReachesTheEventLoop()
{
    QFETCH(int, signo);
    TerminationSignals watched;
    QVERIFY(watched.Active());
    QSignalSpy received(&watched, &TerminationSignals::received);

    QCOMPARE(::raise(signo), 0);
    // Not from inside the handler: only once the event loop runs.
    QCOMPARE(received.count(), 0);
    QVERIFY(received.wait(2000));
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toInt(), signo);
    // One delivery only: a second one would end the program the default way.
    QCOMPARE(CurrentHandler(signo), QString("default"));
}

void TerminationSignalsTest::ignoredSignalStaysIgnored()
{
    std::signal(SIGHUP, SIG_IGN);
    {
        TerminationSignals watched;
        QSignalSpy received(&watched, &TerminationSignals::received);
        QCOMPARE(CurrentHandler(SIGHUP), QString("ignored"));
        QCOMPARE(::raise(SIGHUP), 0);
        QVERIFY(!received.wait(200));
    }
    QCOMPARE(CurrentHandler(SIGHUP), QString("ignored"));
    std::signal(SIGHUP, SIG_DFL);
}

void TerminationSignalsTest::previousHandlersComeBack()
{
    struct sigaction testlibTerm {};
    struct sigaction marker {};
    marker.sa_handler = MarkerHandler;
    sigaction(SIGTERM, &marker, &testlibTerm);
    std::signal(SIGINT, SIG_DFL);
    {
        TerminationSignals watched;
        QCOMPARE(CurrentHandler(SIGTERM), QString("handled"));
        QCOMPARE(CurrentHandler(SIGINT), QString("handled"));
        // A second watcher at the same time is refused rather than stealing the pipe.
        TerminationSignals second;
        QVERIFY(!second.Active());
    }
    struct sigaction term {};
    sigaction(SIGTERM, nullptr, &term);
    const bool markerBack = term.sa_handler == MarkerHandler;
    sigaction(SIGTERM, &testlibTerm, nullptr);
    QVERIFY(markerBack);
    QCOMPARE(CurrentHandler(SIGINT), QString("default"));
}

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "tst_termination_signals.moc"
