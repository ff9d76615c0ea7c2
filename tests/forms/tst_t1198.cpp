/*
 * Checks that the yearly boxes of the form add up to its total, that they are filed by box number
 * although they are registered in another order, and that the caption of each prior year's box on
 * the page counts the right number of years.
 */
#include <forms/t1198/TaxData_T1198.h>
#include <tests/support/Support.h>

class TestT1198 : public QObject
{
    Q_OBJECT

private slots:
    void breakdownMustAddUp_data()
    {
        QTest::addColumn<QJsonObject>("breakdown");
        QTest::addColumn<bool>("addsUp");
        QTest::newRow("the current year counts") << QJsonObject{{"fld_68560", 500}} << true;
        // 300 + 199.995 is 0.005 short of 500 and passes, while the next row is 0.01 short and
        // fails.
        QTest::newRow("within the tolerance") << QJsonObject{{"fld_68520", 300}, {"fld_68559", 199.995}} << true;
        QTest::newRow("a cent short") << QJsonObject{{"fld_68520", 300}, {"fld_68559", 199.99}} << false;
        QTest::newRow("a cent over") << QJsonObject{{"fld_68537", 500.01}} << false;
    }

    void breakdownMustAddUp()
    {
        QFETCH(QJsonObject, breakdown);
        QFETCH(bool, addsUp);
        TaxData_T1198 form;
        fill(form, {{"fld_68518", 1}, {"fld_68519", 500}, {"fld_TotalInterest", 2}, {"fld_TotalPrincipal", 3}});
        fill(form, breakdown);
        QCOMPARE(messagesOf(form), addsUp ? QStringList() : QStringList("The sum from field 68520 to 68560 doesn't equal field 68519."));
    }

    void registersAcrossTheGridButFilesInOrder()
    {
        TaxData_T1198 form;
        QCOMPARE(form.fields()[9]->name, "fld_68528");
        QCOMPARE(form.fields()[13]->name, "fld_68521");

        QString expected;
        for (int box = 68518; box <= 68560; ++box) {
            // The last two digits, 18 to 60, give each box its own non-zero value, so a swapped or
            // dropped box shows up in the text.
            fill(form, {{QString("fld_%1").arg(box), box % 100}});
            expected += QString("%1=%2\n").arg(box).arg(box % 100);
        }
        QCOMPARE(netfileOf(form), expected);
    }

    void eachYearStandsAboveItsBox()
    {
        TaxData_T1198 form;
        const OpenPages open(form);
        for (int yearsAgo = 1; yearsAgo <= 40; ++yearsAgo) {
            const QString caption = open.find(QString("fld_%1").arg(68560 - yearsAgo))->accessibleName();
            // Cutting by length also suits "st", "nd" and "rd", which are as long as "th". Box
            // 68559 has to give 1 and box 68520 has to give 40.
            QCOMPARE(caption.chopped(qstrlen("th prior year")), QString::number(yearsAgo));
        }
    }
};

QTEST_MAIN(TestT1198)
#include "tst_t1198.moc"
