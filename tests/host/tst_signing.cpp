// The signature buttons of T183 and RC71, from the click to the host's answer.

#include <forms/rc71/TaxForm_RC71.h>
#include <host/Catalogue.h>
#include <host/FormView.h>
#include <tests/support/Support.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

class TestSigning : public QObject
{
    Q_OBJECT

private slots:
    // The names are in lower case for findForm; the buttons' names take them in upper case, as in
    // btnT183_GET_ESIGN.
    void onlyTheUsersYesRecordsASignature_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("t183") << "t183";
        QTest::newRow("rc71") << "rc71";
    }

    void onlyTheUsersYesRecordsASignature()
    {
        QFETCH(QString, name);
        FormView view(findForm(name)->create());
        CTaxData_Form& form = view.driver().form();
        // Stopped so that the times below can be compared exactly; the one-digit month, day, hour,
        // minute and second show that each is padded with a zero.
        const StoppedClock clock(QDateTime({2026, 3, 4}, {9, 5, 7}));
        const auto press = [&](const QString& button) { view.findChild<QAbstractButton*>("btn" + name.toUpper() + button)->click(); };
        // The question runs its own event loop within the click, so the timer must start before
        // the press. It fires at each turn until the question is in front, and ends with this
        // call.
        const auto fetch = [&](QMessageBox::StandardButton answer) {
            QTimer user; // which answers once the question shows
            user.callOnTimeout([answer] {
                if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    question->button(answer)->click();
            });
            user.start();
            press("_GET_ESIGN");
        };

        // The whole form is compared with this copy, so that a change to any other value fails
        // too.
        QJsonObject expected = valuesOf(form);
        press("_REQ_ESIGN");
        // Only the identifier's length is known beforehand, so its value is taken over from the
        // form.
        const QString requestId = valuesOf(form)["fld_ws_ESignedReturnReqID"].toString();
        QCOMPARE(requestId.size(), 32);
        expected["fld_ws_ESignedReturnReqID"] = requestId;
        // After No, the request's identifier is still the only change.
        fetch(QMessageBox::No);
        QCOMPARE(valuesOf(form), expected);

        fetch(QMessageBox::Yes);
        expected["fld_ws_ESignedDate"] = "2026-03-04T09:05:07";
        expected["fld_ws_bESigned"] = true;
        expected["fld_printSignDate"] = "20260304";
        expected["fld_printSignTime"] = "090507";
        QCOMPARE(valuesOf(form), expected);
        QVERIFY(view.findChild<QAbstractButton*>("fld_ws_bESigned")->isChecked());
    }

    void aPageBuiltByNameAsksNothing()
    {
        FormView view(findForm("rc71")->create());
        const QSignalSpy changes(&view, &FormView::dataChanged);
        // Built directly, outside the view's tabs, on the form that the view holds; declared after
        // the view, it is destroyed before it.
        TaxForm_RC71_tab1 page("Statement", &view.driver().form(), nullptr);
        page.m_eventReceiver = &view;
        // Sought in this page, since the view has a button of the same name.
        page.findChild<QAbstractButton*>("btnRC71_REQ_ESIGN")->click();
        QCOMPARE(changes.count(), 0);
    }
};

QTEST_MAIN(TestSigning)
#include "tst_signing.moc"
