/*
 * Checks the button that copies the host's preparer values into a form, by pressing it in a
 * FormView and reading back both the form's stored values and the texts of its edits. The table's
 * test opens a request for each row, with the fields as they stood and the values that the host
 * supplies. The other test keeps one view through three states: a text that cannot be shown, a
 * copy cut or refused, and a copy taken whole. Each state starts from what the one before left, so
 * its steps must keep their order.
 */
#include <host/Batch.h>
#include <host/FormView.h>
#include <tests/support/Support.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

class TestPreparer : public QObject
{
    Q_OBJECT

private slots:
    void copyButton_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QJsonObject>("preparer");
        QTest::addColumn<QJsonObject>("before");
        QTest::addColumn<QJsonObject>("after");
        // Streams the cells in the order of the columns above, which Qt Test matches by position
        // and type.
        const auto row = [](const char* name, const QString& form, const QJsonObject& preparer, const QJsonObject& before,
                            const QJsonObject& after) { QTest::newRow(name) << form << preparer << before << after; };
        // Of the name 20 characters stay: 15 of "Marie-Christine", the blank and "Beau". The
        // representative's identifier comes first, so the group's is left out.
        row("a long name is cut, the phone masked", "rc59",
            {{"preparerRepID", "AB1"},
             {"preparerGroupID", "G4567"},
             {"preparerFirstName", "Marie-Christine"},
             {"preparerLastName", "Beaulieu"},
             {"preparerPhone", "613 555 0142"}},
            {},
            {{"fld_Auth2RepID", "AB1"},
             {"fld_Auth2GroupID", ""},
             {"fld_Auth2PersonName", "Marie-Christine Beau"},
             {"fld_RepPhone", "(613)-5550142"}});
        // This form takes the group's identifier without its G, 4567 of G4567, and the
        // individual's old one is emptied.
        row("a group replaces an individual", "rc59x", {{"preparerGroupID", "G4567"}, {"preparerGroupName", "Team"}},
            {{"fld_Part4RepID", "OLD"}}, {{"fld_Part4RepID", ""}, {"fld_Part4GroupID", "4567"}, {"fld_Part4GroupName", "Team"}});
        // The host gives no address, so the one already entered must stay.
        row("a firm without an address", "t1013", {{"preparerBN", "987654324"}, {"preparerFirmName", "Firm"}},
            {{"fld_AddrOfRep", "1 Main St"}},
            {{"fld_Online_BusiNumber", "987654324"}, {"fld_Online_Rep_BusiName", "Firm"}, {"fld_AddrOfRep", "1 Main St"}});
        // With no representative's identifier the group's is next, ahead of the business number,
        // and the names of the person and the firm stay empty. The phone's 11 digits lose their
        // leading 1.
        row("the first identifier alone, and no country code", "t1013",
            {{"preparerFirstName", "Ann"},
             {"preparerGroupID", "G4567"},
             {"preparerGroupName", "Team"},
             {"preparerBN", "987654324"},
             {"preparerFirmName", "Firm"},
             {"preparerPhone", "1-613-555-0142"}},
            {},
            {{"fld_Online_Rep_FirstName", ""},
             {"fld_Online_GroupID", "G4567"},
             {"fld_Online_Rep_GroupName", "Team"},
             {"fld_Online_BusiNumber", ""},
             {"fld_Online_Rep_BusiName", ""},
             {"fld_WorkPhone", "(613)-5550142"}});
        // An absent identifier must not be copied as an empty text over the one that stands.
        row("nobody to copy", "t1013", {}, {{"fld_Online_RepID", "OLD"}}, {{"fld_Online_RepID", "OLD"}});
    }

    // The view's tabs re-parent the pages, which must not keep T1013's request from its first parent.
    void copyButton()
    {
        QFETCH(QString, form);
        QFETCH(QJsonObject, preparer);
        QFETCH(QJsonObject, before);
        QFETCH(QJsonObject, after);
        FormView view(openRequest({{"form", form}, {"fields", before}, {"host", preparer}}));
        view.findChild<BaseTaxPage*>()->findChild<QPushButton*>()->click();

        const QJsonObject values = valuesOf(view.driver().form());
        // Only the fields that the row lists are compared, and each needs a QLineEdit of its name
        // in the view.
        for (const QString& name : after.keys()) {
            QCOMPARE(values[name].toString(), after[name].toString());
            QCOMPARE(view.findChild<QLineEdit*>(name)->text(), after[name].toString());
        }
    }

    // What the host copies is held to the field as typing is: cut to its length, or refused by its mask, and then marked and named
    // until a copy or an entry that the field takes whole.
    void aCopyIsHeldToTheFieldAndMarked()
    {
        // It has 45 characters, so the field's 40 end at the second hyphen, and "Smith" is cut.
        const QString name = "Priyadarshini-Alexandra Venkataraghavan-Smith";
        auto driver =
            openRequest({{"form", "t1013"},
                         {"host", QJsonObject{{"preparerRepID", "AB12CD3"}, {"preparerFirstName", name}, {"preparerPhone", "555-01OO"}}}});
        // Stored before the view takes the driver over, so that the view finds the text as it is
        // built and marks it before any press.
        fill(driver->form(), {{"fld_WorkPhone", "ΩΩΩ"}}); // as an earlier version's file may hold it
        driver->enter(*driver->form().findField("fld_WorkPhone"));
        FormView view(std::move(driver));
        const auto refusals = [&view] {
            QStringList texts;
            for (const Notice& refusal : view.refusals())
                texts << refusal.text;
            return texts;
        };
        const QString held = R"(It holds "ΩΩΩ", which it cannot show: it takes only digits, at most 10. An entry replaces it.)";
        QCOMPARE(refusals(), QStringList{held});
        auto* firstName = view.findChild<QLineEdit*>("fld_Online_Rep_FirstName");
        auto* phone = view.findChild<QLineEdit*>("fld_WorkPhone");
        QCOMPARE(phone->accessibleDescription(), held);

        view.findChild<BaseTaxPage*>()->findChild<QPushButton*>()->click();
        const QString cut = "It takes at most 40 characters, and the rest of \"" + name + "\" was cut.";
        // The mark gives both reasons: why the copy was refused, and what the field still holds.
        const QString refused = R"("555-01OO" was not copied: it holds "O", which is neither a digit nor a separator. )" + held;
        QCOMPARE(refusals(), QStringList({refused, cut}));
        QCOMPARE(firstName->text(), name.first(40));
        QCOMPARE(firstName->accessibleDescription(), cut);
        QCOMPARE(phone->accessibleDescription(), refused);
        // The refused copy leaves the stored text as it was.
        QCOMPARE(valuesOf(view.driver().form())["fld_WorkPhone"], "ΩΩΩ");

        view.driver().setHostValues({{"preparerFirstName", "Ann"}, {"preparerPhone", "613 555 0142"}});
        // A spy records only what is emitted once it exists, so it is made before the press whose
        // last notice is read below.
        const QSignalSpy notices(&view, &FormView::noticed);
        view.findChild<BaseTaxPage*>()->findChild<QPushButton*>()->click();
        QCOMPARE(refusals(), QStringList());
        QVERIFY(notices.last().at(1).value<QList<Notice>>().isEmpty()); // and the status line says so too
        QCOMPARE(firstName->accessibleDescription(), "");
        QCOMPARE(phone->text(), "(613)-5550142");
        QCOMPARE(phone->accessibleDescription(), "");
    }
};

QTEST_MAIN(TestPreparer)
#include "tst_preparer.moc"
