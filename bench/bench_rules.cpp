// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Cost of the rules alone: judging one key and one clock tick.
#include "challenge/rules/challenge_rules.h"

#include <QTest>

#include <string>

using namespace zorvick;

// Drives the rules on a hand-moved millisecond clock, with no window. Each case starts a fresh
// attempt outside the measured loop and checks afterwards that it still runs.
class RulesBenchmark : public QObject {
    Q_OBJECT
private slots:
    void digitKey();
    void rightNumberEnter();
    void clockTick();
};

void RulesBenchmark::digitKey()
{
    ChallengeRules rules;
    rules.Load("pupil");
    rules.Start(0);
    double now = 0;
    QBENCHMARK
    {
        now += 1;
        rules.KeyPress('7', "123", now);
    }
    QVERIFY(rules.View().text1Enabled);
}

void RulesBenchmark::rightNumberEnter()
{
    ChallengeRules rules;
    rules.Load("pupil");
    rules.Start(0);
    double now = 0;
    // The expected number is read anew each round, since a right answer moves it on; building its
    // text counts in the figure.
    QBENCHMARK
    {
        const std::string box = std::to_string(rules.Variables().ExpectedNumber);
        now += 1;
        rules.KeyPress('\r', box, now);
    }
    QVERIFY(rules.View().text1Enabled);
}

void RulesBenchmark::clockTick()
{
    ChallengeRules rules;
    rules.Load("pupil");
    rules.Start(0);
    double now = 0;
    // Steps of 7 ms first pass 1000 at 1001, the 143rd; a key judged before that tick keeps the
    // gap under the 2-second limit.
    QBENCHMARK
    {
        now += 7;
        if (now - rules.Variables().LastKeyTime > 1000)
            rules.KeyPress('1', "", now);
        rules.Tick(now);
    }
    QVERIFY(rules.View().timerOn);
}

QTEST_APPLESS_MAIN(RulesBenchmark)
#include "bench_rules.moc"
