/*
 * Checks the total of TaxData_T5004, its filing as a whole number, and the order in which fields
 * are registered.
 */
#include <forms/t5004/TaxData_T5004.h>
#include <tests/support/Support.h>

class TestT5004 : public QObject
{
    Q_OBJECT

private slots:
    void totalsEveryRowWhateverItsSign()
    {
        TaxData_T5004 form;
        QCOMPARE(netfileOf(form), "67650=0\n");

        // fld_amount_10 is the total itself: its typed 7 is replaced by 100.25 - 500 + 0.10.
        fill(form, {{"fld_amount_1", 100.25}, {"fld_amount_5", -500}, {"fld_amount_9", 0.10}, {"fld_amount_10", 7}});
        form.Calculate01();
        COMPARE_AMOUNT(form.fld_amount_10, -399.65);
        QCOMPARE(netfileOf(form), "67650=-400\n");
    }

    void registersRowByRow()
    {
        const TaxData_T5004 form;
        QCOMPARE(form.fields()[4]->name, "fld_tsID_1");
        QCOMPARE(form.fields()[17]->name, "fld_amount_3");
        QCOMPARE(form.fields()[48]->name, "fld_line_9");
    }
};

QTEST_MAIN(TestT5004)
#include "tst_t5004.moc"
