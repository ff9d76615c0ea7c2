#pragma once

#include <foundation/Pages.h>

class TaxData_T183New;

class ORVANE_EXPORT TaxForm_T183New_tab1 : public BaseTaxPage
{
    Q_OBJECT
    PAGE_MEMBERS(TaxForm_T183New_tab1)

public:
    /// Makes `text` three characters long: its first three, trimmed, and filled up from "ZYX". The number selects nothing.
    void getExactlyLenStr(int, CString& text) const;

private Q_SLOTS:
    void on_btnT183_GEN_DOC_NUM_clicked();
    void on_btnT183_GEN_DOC_NUM2_clicked();
    void on_btnT183_GEN_DOC_NUM3_clicked();
    void on_btnT183_NOA_SETUP_clicked();
    void OnClickedReqESign();
    void OnClickedGetESignTime();

private:
    /// Null when the form is gone, or is not a T183.
    TaxData_T183New* form() const;
    /// Two letters of the first name and one of the last.
    QString namePrefix() const;
    void setControlNumber(const QString& number);
};
