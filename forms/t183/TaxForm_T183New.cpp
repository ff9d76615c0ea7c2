/*
 * Answers the buttons of the T183 page and hands that page to the data class. Entries made by a
 * button go into the fields of the attached form first; the page is then reloaded from them, and
 * dataChanged is sent last. Signature requests change no field here: they go to the host as
 * events.
 */
#include <forms/t183/TaxForm_T183New.h>

#include <forms/t183/NoticeDelivery.h>
#include <forms/t183/TaxData_T183New.h>
#include <forms/t183/ui/Ui_TaxForm_T183New_tab1.h>
#include <framework/Clock.h>
#include <framework/Dialogs.h>
#include <framework/DlgMsgWithLink.h>
#include <framework/Events.h>

#include <QMessageBox>

namespace {

constexpr int prefixLength = 3;

/// The day of the month, and then the month's last digit.
QString digitsOfToday()
{
    const QDate today = Clock::today();
    // 15 December gives "152" and 7 March gives "073": three characters, which with the three of
    // the name prefix fill the six of the control number.
    return QString::asprintf("%02d%d", today.day(), today.month() % 10);
}

} // namespace

DEFINE_PAGE(TaxForm_T183New_tab1, TaxData_T183New);

bool TaxData_T183New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T183New_tab1>(pages, this, parent);
}

void TaxForm_T183New_tab1::on_btnT183_GEN_DOC_NUM_clicked()
{
    if (form())
        setControlNumber(namePrefix() + digitsOfToday());
}

void TaxForm_T183New_tab1::on_btnT183_GEN_DOC_NUM2_clicked()
{
    if (form())
        setControlNumber(digitsOfToday() + namePrefix());
}

void TaxForm_T183New_tab1::on_btnT183_GEN_DOC_NUM3_clicked()
{
    if (form())
        setControlNumber(namePrefix() + QString::asprintf("%03d", form()->m_nDCNSequence));
}

void TaxForm_T183New_tab1::on_btnT183_NOA_SETUP_clicked()
{
    const NoticeDelivery delivery = NoticeDelivery::ask([this](const QString& question) {
        QMessageBox box(QMessageBox::Warning, "NOA Setup", question, QMessageBox::Yes | QMessageBox::No, this);
        return askAfresh(box) == QMessageBox::Yes;
    });
    // Tested only after the questions, because the form can go away while a message box is open.
    if (!form())
        return;
    enter(form()->fld_MailFlag, delivery.onPaper);
    enter(form()->fld_SignedFlag, delivery.alreadyRegistered);
    enter(form()->fld_SignupFlag, delivery.givesEmail);
    GetDataFromDoc();
    Q_EMIT dataChanged();

    const NoticeDelivery::Summary summary = delivery.summary();
    DlgMsgWithLink dialog("NOA Option", this);
    dialog.setMsg1(summary.first);
    dialog.setMsg2(summary.second);
    dialog.setLink(summary.outcome);
    dialog.exec();
}

void TaxForm_T183New_tab1::OnClickedReqESign()
{
    sendToHost(m_eventReceiver, std::make_unique<EventByEventID>(EventByEventID::T183RequestSignature));
}

void TaxForm_T183New_tab1::OnClickedGetESignTime()
{
    sendToHost(m_eventReceiver, std::make_unique<EventByEventID>(EventByEventID::T183FetchSignature));
}

void TaxForm_T183New_tab1::getExactlyLenStr(int, CString& text) const
{
    // "JS" becomes "JSZ", and an empty text becomes "ZYX", so a missing name still gives a full
    // prefix.
    text = (text.Left(prefixLength).Trim() + "ZYX").left(prefixLength);
}

TaxData_T183New* TaxForm_T183New_tab1::form() const
{
    return dynamic_cast<TaxData_T183New*>(m_formData.data());
}

QString TaxForm_T183New_tab1::namePrefix() const
{
    // Relies on the caller having tested form(). Mary Smith gives "MaS"; the capitals come later,
    // in setControlNumber.
    CString prefix = form()->fld_fn.value.Left(2) + form()->fld_ln.value.Left(1);
    getExactlyLenStr(prefixLength, prefix);
    return prefix;
}

void TaxForm_T183New_tab1::setControlNumber(const QString& number)
{
    PutDataToDoc(); // a button that a screen reader presses takes no focus, and a half-typed number would be stored later, over this one
    // Must follow the line above, and the reload must follow this one, or the page would go on
    // showing the old number.
    enter(form()->fld_controlnum, number.toUpper());
    GetDataFromDoc();
    Q_EMIT dataChanged();
}
