/*
 * Checks the functions that judge, convert and cut texts, and the lookups and substrings that take
 * an index out of range. The tests are tables or short lists of input and expected result, and no
 * test leaves anything for the next. The largest table drives judgeMasked, which gets a mask, a
 * text and the entry around it, and gives back the text to store or the problem that refuses it.
 */
#include <framework/Conversions.h>
#include <framework/TextChecks.h>
#include <tests/support/Support.h>

// The slot maskedTextIsJudgedWhole_data feeds maskedTextIsJudgedWhole by its name; the other slots
// hold their cases themselves.
class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void checks()
    {
        // Each case pairs one check with texts that it must accept and texts that it must refuse.
        // Several refused texts differ from a good one by a single character, such as a blank in
        // front or a line feed at the end.
        const struct
        {
            // A std::function lets plain functions and lambdas that fix a second argument stand in
            // one table.
            std::function<bool(const CString&)> check;
            QStringList good;
            QStringList bad;
        } cases[] = {
            {CheckCAPostCode, {"K1A 0B1", "k1w 0z1"}, {"K1A0B1", " K1A 0B1", "K1A 0B1\n", "W1A 0B1", "z1A 0B1", "K1D 0B1", "K1A 0u1"}},
            {CheckPartnershipID, {"123456789RZ0001"}, {"12345678RZ0001", "123456789RC0001", "123456789RZ00011"}},
            {CheckCityName, {"St. John’s", "Trois-Rivières (Ouest)", "東京"}, {"  ", "Area 51", "A<B"}},
            {CheckAddress, {"#4, 12/B O'Neil & Sons"}, {"  ", "12 Main St; drop", "a@b"}},
            {checkEmail, {"a.b@c.example"}, {"@c.ca", "a@b@c.ca", "a@ca", "a@.ca", "a@c.", "a b@c.ca", "a@c.ca\n"}},
            {[](const CString& text) { return CheckPhoneFlatEditNumber(text, true); }, {"(613)-5550142"}, {"(613)-555014", "16135550142"}},
            {ChkPhoneStrHasSomething, {"(000)-0000001"}, {"()-", "(000)-0000000"}},
            {[](const CString& text) { return StringHasChars(text, " -"); }, {"K1A 0B1"}, {"K1A0B1"}},
        };
        for (const auto& [check, good, bad] : cases) {
            for (const QString& text : good)
                QVERIFY2(check(text), qPrintable(text));
            // The empty text is added to each list of bad ones, so a check added here must refuse
            // it as well.
            for (const QString& text : bad + QStringList{""})
                QVERIFY2(!check(text), qPrintable(text));
        }
    }

    void conversions()
    {
        // GetRawDate undoes what GetDateStr writes in format 2, leaving the eight digits of year,
        // month and day.
        QCOMPARE(GetRawDate(GetDateStr({2025, 3, 4}, 2)), "20250304");
        QCOMPARE(GetDateStr({}, 2), "");
        QCOMPARE(GetRawPostcode(" K1A 0B1"), "K1A0B1");

        // Stands in for the real time while it lives, so that GetCurTime has one right answer; the
        // hour of 21 shows that it writes 24 hours.
        const StoppedClock clock({{2026, 3, 4}, {21, 5, 7}});
        CString now;
        GetCurTime(now, 0);
        QCOMPARE(now, "2026/03/04 21:05:07");
    }

    // Whatever the path, a masked text is stored as its edit stores it, or refused whole. A paste is judged with the digits of the entry
    // around it, as the entry that it would make.
    void maskedTextIsJudgedWhole_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("problem");
        // A text that arrives alone, with nothing before or after it.
        const auto row = [](const char* mask, const char* text, const char* stored, const char* problem = "") {
            QTest::addRow("%s %s", mask, text) << mask << text << ""
                                               << "" << stored << problem;
        };
        // In a row's name, the brackets mark the pasted text within the entry around it.
        const auto pasted = [](const char* mask, const char* before, const char* text, const char* after, const char* stored,
                               const char* problem = "") {
            QTest::addRow("%s %s[%s]%s", mask, before, text, after) << mask << text << before << after << stored << problem;
        };
        row(phoneMask, "613-555-0142", "(613)-5550142");
        // The country code goes: 11 digits that begin with 1 become the 10 of the mask. The mask
        // of nine digits drops no 1, so the same number is refused there with its 11 digits.
        row(phoneMask, " +1 (613) 555.0142\n", "(613)-5550142");
        // Digits fill the mask from the left, so seven of them give a full first group and the
        // rest after it.
        row(phoneMask, "5550142", "(555)-0142");
        row(phoneMask, "(000)-0000000", "(000)-0000000");
        row(phoneMask, "", "()-");
        row(phoneMask, "613-555-01OO", "", "it holds \"O\", which is neither a digit nor a separator");
        row(phoneMask, "613+5550142", "", "it holds \"+\", which is neither a digit nor a separator");
        row(phoneMask, "613\u202e5550142", "", "it holds a character that is neither a digit nor a separator");
        row(phoneMask, "1-1613-555-0142", "", "it has 12 digits, and the line holds 10");
        row("000000000", "046 454 286", "046454286");
        row("000000000", "04645428A", "", "it holds \"A\", which is neither a digit nor a separator");
        row("000000000", "T12345678", "", "it holds \"T\", which is neither a digit nor a separator");
        row("000000000", "16135550142", "", "it has 11 digits, and the line holds 9");
        row("000000000000", "5O17734", "", "it holds \"O\", which is neither a digit nor a separator");
        row("000000000000", "\t5017734 ", "5017734");
        pasted(phoneMask, "6135550142", "-99", "", "", "with the digits already there, it would make 12 digits, and the line holds 10");
        // The 1 is dropped by the entry as a whole: 1 613 and 5550142 make 11 digits, of which 10
        // stay.
        pasted(phoneMask, "", "1 613", "5550142", "(613)-5550142");
        // A plus may begin the pasted text, but not stand between digits, as the next row shows.
        pasted(phoneMask, "613", " +555-0142", "", "(613)-5550142");
        pasted(phoneMask, "61", "3+5", "550142", "", "it holds \"+\", which is neither a digit nor a separator");
        pasted("000000000000", "1", "777", "234567890", "",
               "with the digits already there, it would make 13 digits, and the line holds 12");
        // 1, 2 and 9 digits make exactly 12, while the row above has one more and is refused.
        pasted("000000000000", "1", "77", "234567890", "177234567890");
    }

    void maskedTextIsJudgedWhole()
    {
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const MaskedEntry judged = judgeMasked(mask, text, before, after);
        // Both parts are compared in each row, so a refused text must also leave nothing to store.
        QTEST(judged.stored, "stored");
        QTEST(judged.problem, "problem");
    }

    void aCutKeepsWholeCharacters()
    {
        // One character, but two UTF-16 units, so a cut by units can fall in its middle.
        const QString clef = QString::fromUcs4(U"\U0001D11E");
        QCOMPARE(cutWhole(u"abc", 5), "abc");
        // Three units would end within the clef, so it is left out whole and the result is shorter
        // than asked.
        QCOMPARE(cutWhole("ab" + clef, 3), "ab");
        QCOMPARE(cutWhole("ab" + clef, 4), "ab" + clef);
        QCOMPARE(cutWhole(clef + "b", 1), "");
        QCOMPARE(cutWhole("a" + clef, 1, nullptr, Keep::End), "");
        QCOMPARE(cutWhole("a" + clef + clef, 4, nullptr, Keep::End), clef + clef);
        // With oneEach the limit counts characters instead of units: 2 keeps two clefs, which are
        // four units.
        QCOMPARE(cutWhole(clef + clef + clef, 2, oneEach), clef + clef);
        QCOMPARE(cutWhole(clef + "ab", 2, oneEach, Keep::End), "ab");
        const QChar lone = clef[0]; // a surrogate without its partner is a character of its own
        QCOMPARE(cutWhole(QString(lone) + lone + clef, 3, oneEach), QString(lone) + lone + clef);
        // The last two units are the clef's own pair; the lone surrogate before it must not be
        // taken for a part of it.
        QCOMPARE(cutWhole(QString(lone) + clef, 2, nullptr, Keep::End), clef);
    }

    void nothingReadsPastItsEnd()
    {
        // The list of provinces runs from 0 to 13, so 14 is the first index past it and gives an
        // entry with an empty code.
        QCOMPARE(Global_Provs_Info[11].name, "Quebec");
        QCOMPARE(Global_Provs_Info[14].code, "");
        QCOMPARE(Global_Currency_Info[-1].code, "");

        const CString text = "abc";
        // Left(-1) gives nothing here, whereas QString::left would give the whole text. A length
        // past the end gives what there is, and a start past the end gives an empty text.
        QCOMPARE(QStringList({text.Left(9), text.Left(-1), text.Mid(2, 9), text.Mid(9, 1), text.Right(9)}),
                 QStringList({"abc", "", "c", "", "abc"}));
    }
};

QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
