#pragma once

// What the drivers of T183, T185 and RC71 share.

#include <framework/Clock.h>
#include <framework/Events.h>
#include <host/Driver.h>
#include <host/Questions.h>

#include <QMessageBox>
#include <QUuid>

/// Drives a form that shows the client's name and number from the return.
template <class Form> class FilingDriver : public FormDriver<Form>
{
protected:
    FilingDriver()
    {
        this->supply(this->m_form.fld_fn, "First name");
        this->supply(this->m_form.fld_ln, "Last name");
        this->supply(this->m_form.fld_SIN, "Social insurance number");
    }
};

/// Drives a form that the client signs electronically. This host has no signing service and pretends to none: a request only gets an
/// id, and it is the user who says whether the client has signed.
template <class Form, EventByEventID::Id RequestSignature, EventByEventID::Id FetchSignature>
class SigningDriver : public FilingDriver<Form>
{
public:
    bool answer(const QEvent& request, QWidget* window) override
    {
        if (request.type() != EventByEventID::eventType)
            return false;
        switch (static_cast<const EventByEventID&>(request).id) {
        case RequestSignature: this->m_form.fld_ws_ESignedReturnReqID = QUuid::createUuid().toString(QUuid::Id128); return true;
        case FetchSignature: return recordSignatureIfGiven(window);
        default: return false;
        }
    }

protected:
    SigningDriver() { this->supply(this->m_form.fld_ws_ESignedReturnReqID, "Signature request ID"); }

private:
    bool recordSignatureIfGiven(QWidget* window)
    {
        QMessageBox question(QMessageBox::Question, QObject::tr("E-Signature"),
                             QObject::tr("Has the client signed this form?\n\nYes records the present time as that of the signature."),
                             QMessageBox::Yes | QMessageBox::No, window);
        question.setDefaultButton(QMessageBox::No);
        if (askAfresh(question) != QMessageBox::Yes)
            return false;
        this->m_form.fld_ws_bESigned = true;
        this->m_form.fld_ws_ESignedDate = Clock::now();
        return true;
    }
};
