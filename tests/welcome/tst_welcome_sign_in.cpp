// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Signing in: the name box publishes its text as PupilName at every change,
// Enter keeps the first four characters and sends the focus to Exit, and the
// challenge screen shows the name it finds when it loads.

#include "layouts/fonts/design_fonts.h"
#include "tests/welcome/welcome_fixture.h"
#include "tests/welcome/wide_screen_main.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

using namespace zorvick;

// Follows a name from the keyboard to the challenge screen. Keys sent to the window land in the
// focused name box, each change is read back through PupilName(), and Enter is then checked for
// the cut to four characters and the move of the focus. The last two tests use VisitChallenge() to
// open the challenge screen, read its name label and come back. Typing needs a shown, active
// window and a click into the box first, because the focus starts elsewhere.
class WelcomeSignInTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void enterKeepsFirstFourCharacters_data();
    void enterKeepsFirstFourCharacters();
    void keypadEnterConfirmsToo();
    void nameIsPublishedAtEveryChange();
    void pinyinComposesTheName();
    void changeEmptiesPupilDetails();
    void enterOnExitEndsAfterConfirming();
    void challengeShowsPupilName_data();
    void challengeShowsPupilName();
    void backKeepsTheName_data();
    void backKeepsTheName();

private:
    static void AddPairs();
};

namespace {

// One character but two UTF-16 units. Five of them make 10 units, of which Enter must keep 8; a
// cut after four units would leave only two faces.
const QString kFace = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, outside the BMP
// Two code points that read as one letter. "Ren", this letter and "e" make six code points but
// five characters; the first four characters take five code points, so the accent must stay with
// its letter.
const QString kEAcute = QStringLiteral("e\u0301");           // e + combining acute

} // namespace

void WelcomeSignInTest::initTestCase()
{
    RegisterFontSubstitutions();
}

void WelcomeSignInTest::AddPairs()
{
    QTest::addColumn<LayoutPair>("pair");
    QTest::newRow("A0") << LayoutPair::Wide;
    QTest::newRow("B0") << LayoutPair::FourThree;
}

void WelcomeSignInTest::enterKeepsFirstFourCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("six characters") << QStringLiteral("abcdef") << QStringLiteral("abcd");
    // Nothing is typed for this row, so Enter meets an empty box: the name stays empty and the
    // focus still moves on.
    QTest::newRow("empty box") << QString() << QString();
    QTest::newRow("digits") << QStringLiteral("12") << QStringLiteral("12");
    QTest::newRow("four Chinese") << QStringLiteral("张小明明") << QStringLiteral("张小明明");
    QTest::newRow("six Chinese") << QStringLiteral("欧阳小明同学") << QStringLiteral("欧阳小明");
    QTest::newRow("spaces around kept") << QStringLiteral(" 李 ") << QStringLiteral(" 李 ");
    // Spaces are neither trimmed nor skipped: two spaces and two characters already make four, so
    // the last character goes.
    QTest::newRow("leading spaces count") << QStringLiteral("  王小明") << QStringLiteral("  王小");
    QTest::newRow("non-BMP counts once") << kFace + kFace + kFace + kFace + kFace << kFace + kFace + kFace + kFace;
    QTest::newRow("accented letter counts once")
        << QStringLiteral("Ren") + kEAcute + QStringLiteral("e") << QStringLiteral("Ren") + kEAcute;
}

void WelcomeSignInTest::enterKeepsFirstFourCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WelcomeFixture fixture(LayoutPair::FourThree);
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = fixture.Screen().windowHandle();
    auto* name = fixture.Find<QLineEdit>("Text1");

    ClickThroughWindow(name);
    // Without the focus in the box the typed keys would go to another control, and the failure
    // would look like a fault in the name handling.
    QCOMPARE(QApplication::focusWidget(), name);
    TypeThroughWindow(window, typed);
    // The box itself sets no limit: "abcdef" stands whole here, in the box and in PupilName(), and
    // becomes "abcd" only with Enter.
    QCOMPARE(name->text(), typed);
    QCOMPARE(fixture.Screen().PupilName(), typed);

    PressReturn(window);
    QCOMPARE(name->text(), kept);
    QCOMPARE(fixture.Screen().PupilName(), kept);
    QCOMPARE(QApplication::focusWidget(), fixture.Find<QWidget>("Command1"));
    // Enter in the name box neither opens the challenge screen nor exits.
    QCOMPARE(fixture.Screen().Challenge(), nullptr);
    QCOMPARE(fixture.ExitCalls(), 0);
}

void WelcomeSignInTest::keypadEnterConfirmsToo()
{
    WelcomeFixture fixture(LayoutPair::Wide);
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = fixture.Screen().windowHandle();
    auto* name = fixture.Find<QLineEdit>("Text1");
    ClickThroughWindow(name);
    TypeThroughWindow(window, QStringLiteral("123456"));
    // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so a handler that
    // knows only one of them would miss the other.
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(name->text(), QStringLiteral("1234"));
    QCOMPARE(fixture.Screen().PupilName(), QStringLiteral("1234"));
    QCOMPARE(QApplication::focusWidget(), fixture.Find<QWidget>("Command1"));
}

void WelcomeSignInTest::nameIsPublishedAtEveryChange()
{
    // A name never confirmed with Enter is published whole, whatever its length.
    WelcomeFixture fixture(LayoutPair::FourThree);
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = fixture.Screen().windowHandle();
    auto* name = fixture.Find<QLineEdit>("Text1");
    ClickThroughWindow(name);
    const QString typed = QStringLiteral("司马相如长卿 ");
    QString expected;
    // Going by QChar works because every character here is a single UTF-16 unit. Checking after
    // each one shows that publishing goes on past the fourth character and includes the trailing
    // space.
    for (const QChar character : typed) {
        TypeThroughWindow(window, QString(character));
        expected += character;
        QCOMPARE(fixture.Screen().PupilName(), expected);
    }
    QTest::keyClick(window, Qt::Key_Backspace);
    QCOMPARE(fixture.Screen().PupilName(), QStringLiteral("司马相如长卿"));
    // An insertion at the front must be published as well, with its leading space kept.
    QTest::keyClick(window, Qt::Key_Home);
    TypeThroughWindow(window, QStringLiteral(" "));
    QCOMPARE(fixture.Screen().PupilName(), QStringLiteral(" 司马相如长卿"));
    QCOMPARE(QApplication::focusWidget(), name);
}

// Pupils type their names in pinyin through the desktop's input method: the
// name box takes part in composition, and the characters the input method
// commits are the name, not the pinyin composed on the way.
void WelcomeSignInTest::pinyinComposesTheName()
{
    WelcomeFixture fixture(LayoutPair::Wide);
    QVERIFY(fixture.ShowAndActivate());
    auto* name = fixture.Find<QLineEdit>("Text1");
    ClickThroughWindow(name);
    QCOMPARE(QGuiApplication::focusObject(), name);
    QInputMethodQueryEvent query(Qt::ImEnabled); // as the input method asks before each key
    QCoreApplication::sendEvent(name, &query);
    QVERIFY(query.value(Qt::ImEnabled).toBool());

    // Text still being composed is drawn in the box but is not part of text(), so neither the box
    // nor PupilName() may report it.
    QInputMethodEvent composing(QStringLiteral("xiao ming"), {});
    QCoreApplication::sendEvent(name, &composing);
    QCOMPARE(name->text(), QString());
    QCOMPARE(fixture.Screen().PupilName(), QString());

    // An event without composing text ends the composition, and its commit string goes into the
    // box as an ordinary change.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("小明"));
    QCoreApplication::sendEvent(name, &commit);
    QCOMPARE(name->text(), QStringLiteral("小明"));
    QCOMPARE(fixture.Screen().PupilName(), QStringLiteral("小明"));
}

void WelcomeSignInTest::changeEmptiesPupilDetails()
{
    WelcomeFixture fixture(LayoutPair::Wide);
    QVERIFY(fixture.ShowAndActivate());
    auto* nameDetail = fixture.Find<QLabel>("Label7");
    auto* schoolCaption = fixture.Find<QLabel>("Label8");
    auto* schoolDetail = fixture.Find<QLabel>("Label10");
    auto* nameCaption = fixture.Find<QLabel>("Label22");
    // Whatever the details show, the next change of the name box clears them.
    nameDetail->setText(QStringLiteral("旧名"));
    schoolCaption->show();
    schoolDetail->setText(QStringLiteral("旧学校"));
    nameCaption->show();

    ClickThroughWindow(fixture.Find<QLineEdit>("Text1"));
    TypeThroughWindow(fixture.Screen().windowHandle(), QStringLiteral("7"));
    QCOMPARE(nameDetail->text(), QString());
    QVERIFY(!schoolCaption->isVisible());
    QCOMPARE(schoolDetail->text(), QString());
    QVERIFY(!nameCaption->isVisible());
    QCOMPARE(fixture.Screen().PupilName(), QStringLiteral("7"));
}

void WelcomeSignInTest::enterOnExitEndsAfterConfirming()
{
    // After Enter in the name box the focus rests on Exit, so a second Enter exits.
    WelcomeFixture fixture(LayoutPair::FourThree);
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = fixture.Screen().windowHandle();
    ClickThroughWindow(fixture.Find<QLineEdit>("Text1"));
    TypeThroughWindow(window, QStringLiteral("abc"));
    PressReturn(window);
    // Read between the two presses, so that an exit already caused by the first Enter is not
    // mistaken for the second one's.
    QCOMPARE(fixture.ExitCalls(), 0);
    PressReturn(window);
    QCOMPARE(fixture.ExitCalls(), 1);
    QCOMPARE(fixture.Screen().Challenge(), nullptr);
}

void WelcomeSignInTest::challengeShowsPupilName_data()
{
    AddPairs();
}

void WelcomeSignInTest::challengeShowsPupilName()
{
    QFETCH(LayoutPair, pair);
    WelcomeFixture fixture(pair);
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = fixture.Screen().windowHandle();
    ClickThroughWindow(fixture.Find<QLineEdit>("Text1"));
    TypeThroughWindow(window, QStringLiteral("李雷同学好"));
    PressReturn(window);

    // A text that the label would not show, so a visit that never ran or a missing label cannot
    // pass for a name.
    QString shown = QStringLiteral("<not loaded>");
    // The callback only collects the text. On failure QCOMPARE would return from the lambda alone,
    // and the test would carry on, so the comparison waits until the visit is over.
    QVERIFY(fixture.VisitChallenge([&shown](ChallengeScreen& challenge) {
        if (auto* label = FindOnChallenge<QLabel>(challenge, "Label8"))
            shown = label->text();
    }));
    QCOMPARE(shown, QStringLiteral("李雷同学"));
}

void WelcomeSignInTest::backKeepsTheName_data()
{
    AddPairs();
}

void WelcomeSignInTest::backKeepsTheName()
{
    QFETCH(LayoutPair, pair);
    WelcomeFixture fixture(pair);
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = fixture.Screen().windowHandle();
    auto* name = fixture.Find<QLineEdit>("Text1");
    ClickThroughWindow(name);
    TypeThroughWindow(window, QStringLiteral("韩梅梅"));

    // The empty callback makes this a plain trip there and back; the result is true only if the
    // challenge screen was loaded and is unloaded again.
    QVERIFY(fixture.VisitChallenge([](ChallengeScreen&) {}));
    QVERIFY(fixture.Screen().isVisible());
    QCOMPARE(name->text(), QStringLiteral("韩梅梅"));
    QCOMPARE(fixture.Screen().PupilName(), QStringLiteral("韩梅梅"));

    // Entering again loads the challenge screen anew, which reads the name as it
    // stands now.
    ClickThroughWindow(name);
    // The click may put the cursor anywhere in the text; End makes sure the digit is appended.
    QTest::keyClick(window, Qt::Key_End);
    TypeThroughWindow(window, QStringLiteral("8"));
    QString shown;
    QVERIFY(fixture.VisitChallenge([&shown](ChallengeScreen& challenge) {
        if (auto* label = FindOnChallenge<QLabel>(challenge, "Label8"))
            shown = label->text();
    }));
    // Enter was not pressed in the name box, so the challenge screen also takes a name that was
    // typed but never confirmed.
    QCOMPARE(shown, QStringLiteral("韩梅梅8"));
    QCOMPARE(fixture.ExitCalls(), 0);
}

ZORVICK_WIDE_SCREEN_TEST_MAIN(WelcomeSignInTest)
#include "tst_welcome_sign_in.moc"
