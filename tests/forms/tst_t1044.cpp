/*
 * Checks the totals of the T1044 form, the order in which its fields are registered and the two
 * places where each total is shown.
 */
#include <forms/t1044/TaxData_T1044.h>
#include <tests/support/Support.h>

#include <QLineEdit>

class TestT1044 : public QObject
{
    Q_OBJECT

private slots:
    void eachTotalAddsItsOwnLines()
    {
        TaxData_T1044 form;
        // The quarter added to each line makes the number of lines in a sum visible in its
        // fraction, and the totals start with values that must be replaced.
        for (int line = 100; line <= 122; ++line)
            fill(form, {{"fld_" + QString::number(line), line + 0.25}});
        form.fld_117 = -500;
        QJsonObject expected = valuesOf(form);
        expected["fld_107"] = 722.75;
        expected["fld_116"] = 894;
        expected["fld_119"] = -381.75;

        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(valuesOf(form), expected);
    }

    void registersEachDescriptionBeforeItsAmount()
    {
        const TaxData_T1044 form;
        // The index is the position of the description among all fields, so a field added in front
        // shifts these numbers.
        for (const auto& [index, name] : std::map<int, std::string>{{19, "fld_106"}, {30, "fld_115"}, {34, "fld_118"}, {39, "fld_122"}}) {
            QCOMPARE(form.fields()[index]->name, name + "_other");
            QCOMPARE(form.fields()[index + 1]->name, name);
        }
    }

    void showsEachTotalTwice()
    {
        TaxData_T1044 form;
        fill(form, {{"fld_107", 107}, {"fld_116", 116}, {"fld_119", 119}});
        const OpenPages open(form);
        for (const QString line : {"107", "116", "119"}) {
            for (const QString& name : QStringList{"fld_" + line, "fld_" + line + "_1"}) {
                QCOMPARE(open.find<QLineEdit>(name)->text(), line + ".00");
                QVERIFY(!open.find(name)->isEnabled());
            }
        }
    }
};

QTEST_MAIN(TestT1044)
#include "tst_t1044.moc"
