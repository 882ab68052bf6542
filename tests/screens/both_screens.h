// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

// The welcome screen and the challenge window of one layout pair, built as the program
// builds them, on a 1366 x 768 offscreen screen at 96 dpi.

#include "challenge/challenge_window.h"
#include "challenge/rules/challenge_rules.h"
#include "layouts/fonts/design_fonts.h"
#include "layouts/pair/layout_pair.h"
#include "welcome/link_opener.h"
#include "welcome/welcome_screen.h"

#include <QApplication>
#include <QLabel>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(zorvick::LayoutPair)

namespace zorvick::testing {

class CountingLinks final : public LinkOpener {
public:
    // Only records the address, in call order, so a test can compare the whole list after a press.
    void Open(const QString& address) override { opened << address; }
    QStringList opened;
};

struct BothScreens {
    // The clock lambda captures this and reads now on each call, so a test moves time by assigning
    // to now; the fixture must stay at its address.
    explicit BothScreens(LayoutPair pair)
        : welcome(pair, links, [] {}), challenge(pair, rules, ScreenTime{[this] { return now; }})
    {
    }

    // "welcome" or "challenge"
    QWidget* Screen(const QString& which) { return which == u"welcome" ? static_cast<QWidget*>(&welcome) : &challenge; }

    double now = 10 * 3600 * 1000.0; // the challenge's clock, moved by the test
    // Members are initialised in declaration order, so links and rules must stay above the screens
    // that receive them.
    CountingLinks links;
    WelcomeScreen welcome;
    ChallengeRules rules;
    ChallengeWindow challenge;
};

inline const char* PairName(LayoutPair pair)
{
    return pair == LayoutPair::Wide ? "A" : "B";
}

} // namespace zorvick::testing

// The platform variable must be extended before QApplication is constructed, since that loads the
// platform plugin. Only the exact value "offscreen" is replaced; one with its own options is kept.
// ZORVICK_OFFSCREEN_CONFIG must be a string literal, as it is joined to the text before it.
#define ZORVICK_BOTH_SCREENS_TEST_MAIN(TestObject)                                                                     \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen")                                                                 \
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZORVICK_OFFSCREEN_CONFIG);                              \
        QApplication app(argc, argv);                                                                                  \
        zorvick::RegisterFontSubstitutions();                                                                          \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
