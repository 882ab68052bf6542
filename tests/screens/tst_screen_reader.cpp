// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// What a screen reader finds in the accessibility tree of both screens in both layouts.
#include "challenge/rules/challenge_messages.h"
#include "layouts/design/maker_links.h"
#include "tests/screens/both_screens.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

using namespace zorvick;
using namespace zorvick::testing;

namespace {

QAccessibleInterface* Reader(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString NameOf(QObject* object)
{
    QAccessibleInterface* reader = Reader(object);
    return reader == nullptr ? QStringLiteral("<none>") : reader->text(QAccessible::Name);
}

// The objects that the reader announces as labels of `object`.
QList<QObject*> LabelsOf(QObject* object)
{
    QList<QObject*> labels;
    for (const auto& [other, relation] : Reader(object)->relations(QAccessible::Label))
        labels << other->object();
    return labels;
}

// Every object under `root` that the reader is told is visible, by name.
QStringList VisibleNames(QAccessibleInterface* root)
{
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child != nullptr && !child->state().invisible)
            names << child->text(QAccessible::Name);
    }
    return names;
}

void AddPairs()
{
    QTest::addColumn<LayoutPair>("pair");
    QTest::newRow("A") << LayoutPair::Wide;
    QTest::newRow("B") << LayoutPair::FourThree;
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void windowsAreWindowsNamedByCaption_data() { AddPairs(); }

    // Not "filler": both windows are windows, named by the caption the Load handlers set.
    void windowsAreWindowsNamedByCaption()
    {
        QFETCH(LayoutPair, pair);
        BothScreens screens(pair);
        screens.welcome.show();
        screens.challenge.RunLoad("小明");
        for (QWidget* window : {static_cast<QWidget*>(&screens.welcome), static_cast<QWidget*>(&screens.challenge)}) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Zorvick"));
            QCOMPARE(Reader(window)->role(), QAccessible::Window);
            QCOMPARE(NameOf(window), QStringLiteral("Zorvick"));
        }
        screens.welcome.hide();
    }

    void linksArePressable_data()
    {
        QTest::addColumn<LayoutPair>("pair");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        for (const LayoutPair pair : {LayoutPair::Wide, LayoutPair::FourThree}) {
            QTest::addRow("%s0 Label1", PairName(pair)) << pair << "Label1" << QString::fromUtf8(kMakerLink1);
            QTest::addRow("%s0 Label3", PairName(pair)) << pair << "Label3" << QString::fromUtf8(kMakerLink2);
        }
    }

    // The web addresses are links whose press action opens the address, and the reader
    // is not told they take the focus (they stay out of the tab order).
    void linksArePressable()
    {
        QFETCH(LayoutPair, pair);
        QFETCH(QString, label);
        QFETCH(QString, address);
        BothScreens screens(pair);
        auto* link = screens.welcome.findChild<QLabel*>(label);
        QAccessibleInterface* reader = Reader(link);
        QCOMPARE(reader->role(), QAccessible::Link);
        QCOMPARE(reader->text(QAccessible::Name), address);
        QVERIFY(!reader->state().focusable);
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);
        QAccessibleActionInterface* actions = reader->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(screens.links.opened, QStringList{address});
    }

    void captionsLabelValueBoxes_data() { AddPairs(); }

    // Each value box is labelled by its caption; the name box by "姓名".
    void captionsLabelValueBoxes()
    {
        QFETCH(LayoutPair, pair);
        BothScreens screens(pair);
        const auto find = [](QWidget& screen, const char* name) {
            return screen.findChild<QWidget*>(QString::fromLatin1(name));
        };
        const std::vector<std::pair<const char*, const char*>> captions{
            {"Label8", "Label25"}, {"Label6", "Label5"}, {"Label21", "Label20"}, {"Label3", "Label12"}};
        for (const auto& [value, caption] : captions) {
            QCOMPARE(LabelsOf(find(screens.challenge, value)), QList<QObject*>{find(screens.challenge, caption)});
        }
        QCOMPARE(NameOf(find(screens.challenge, "Label5")), QStringLiteral("最好成绩"));
        // An empty box reads empty, not its caption; a filled one reads what it shows.
        auto* best = static_cast<QLabel*>(find(screens.challenge, "Label6"));
        best->setText(QString());
        QCOMPARE(NameOf(best), QString());
        best->setText(QStringLiteral("57"));
        QCOMPARE(NameOf(best), QStringLiteral("57"));
        QCOMPARE(LabelsOf(find(screens.welcome, "Text1")), QList<QObject*>{find(screens.welcome, "Label6")});
        QCOMPARE(NameOf(find(screens.welcome, "Label6")), QStringLiteral("姓名"));
    }

    void clockPairsReadAsOneValue_data()
    {
        QTest::addColumn<LayoutPair>("pair");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("hundredths");
        for (const LayoutPair pair : {LayoutPair::Wide, LayoutPair::FourThree}) {
            QTest::addRow("%s1 elapsed", PairName(pair)) << pair << "Label14"
                                                         << "Label16"
                                                         << "Label13";
            QTest::addRow("%s1 key gap", PairName(pair)) << pair << "Label2"
                                                         << "Label10"
                                                         << "Label11";
            QTest::addRow("%s1 duration", PairName(pair)) << pair << "Label21"
                                                          << "Label24"
                                                          << "Label23";
        }
    }

    // Seconds, point and hundredths read as one value ("7.51") at the seconds' place, over
    // the three labels; the point and the hundredths are not read again on their own. A
    // change of the hundredths alone is announced as a change of the value.
    void clockPairsReadAsOneValue()
    {
        QFETCH(LayoutPair, pair);
        QFETCH(QString, head);
        QFETCH(QString, point);
        QFETCH(QString, hundredths);
        BothScreens screens(pair);
        screens.challenge.show();
        auto* seconds = screens.challenge.findChild<QLabel*>(head);
        auto* dot = screens.challenge.findChild<QLabel*>(point);
        auto* parts = screens.challenge.findChild<QLabel*>(hundredths);
        seconds->setText(QStringLiteral("7"));
        parts->setText(QStringLiteral("51"));
        QCOMPARE(NameOf(seconds), QStringLiteral("7.51"));
        QVERIFY(Reader(dot)->state().invisible);
        QVERIFY(Reader(parts)->state().invisible);
        QVERIFY(!Reader(seconds)->state().invisible);
        const QStringList shown = VisibleNames(Reader(&screens.challenge));
        QVERIFY2(shown.contains(QStringLiteral("7.51")), qPrintable(shown.join(u'|')));
        QVERIFY(!shown.contains(QStringLiteral("51")));
        const QRect whole = seconds->geometry() | dot->geometry() | parts->geometry();
        QCOMPARE(Reader(seconds)->rect(), QRect(screens.challenge.mapToGlobal(whole.topLeft()), whole.size()));

        seconds->setText(QString());
        QCOMPARE(NameOf(seconds), QString()); // no duration recorded: nothing to read
        screens.challenge.hide();
    }

    // After a tick that changes only the hundredths the value reads the new hundredths.
    // (The change event sent for it is not seen here: the offscreen platform has no
    // accessibility back-end, and Qt sends no events without one.)
    void tickChangesJoinedValue()
    {
        BothScreens screens(LayoutPair::Wide);
        screens.challenge.RunLoad("小明");
        screens.challenge.show();
        QTest::mouseClick(screens.challenge.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        screens.challenge.TickTimer1();
        auto* elapsed = screens.challenge.findChild<QLabel*>(QStringLiteral("Label14"));
        auto* hundredths = screens.challenge.findChild<QLabel*>(QStringLiteral("Label13"));
        const QString seconds = elapsed->text();

        // The challenge's clock reads it through the fixture. A tick of the clocks' next
        // frame: the screen shows it.
        // cppcheck-suppress unreadVariable
        screens.now += 40;
        screens.challenge.TickTimer1();
        QCOMPARE(elapsed->text(), seconds);
        QCOMPARE(hundredths->text(), QStringLiteral("04"));
        QCOMPARE(NameOf(elapsed), seconds + QStringLiteral(".04"));
        screens.challenge.hide();
    }

    void markNamedInWords_data() { AddPairs(); }

    // The mark shows "√" or "×" and is read as "正确" or "错误".
    void markNamedInWords()
    {
        QFETCH(LayoutPair, pair);
        BothScreens screens(pair);
        ChallengeWindow& window = screens.challenge;
        window.RunLoad("小明");
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* mark = window.findChild<QLabel*>(QStringLiteral("Label9"));
        QCOMPARE(NameOf(mark), QString());
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QTest::keyClick(window.windowHandle(), Qt::Key_1);
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QCOMPARE(mark->text(), QString::fromUtf8(messages::kRightMark));
        QCOMPARE(NameOf(mark), QStringLiteral("正确"));
        QTest::keyClick(window.windowHandle(), Qt::Key_5);
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QCOMPARE(mark->text(), QString::fromUtf8(messages::kWrongMark));
        QCOMPARE(NameOf(mark), QStringLiteral("错误"));
        window.hide();
    }
};

ZORVICK_BOTH_SCREENS_TEST_MAIN(ScreenReaderTest)
#include "tst_screen_reader.moc"
