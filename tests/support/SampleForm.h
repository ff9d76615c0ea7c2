/*
 * Declares a small form without pages through FIELD, with one computed field tied to a later
 * version and one field that also answers to an old name.
 */
#pragma once

#include <foundation/FormFields.h>

/// One field of each kind, for the framework's own tests.
class SampleForm : public CTaxData_Form
{
public:
    static constexpr unsigned int laterVersion = 0x10100;

    SampleForm() : CTaxData_Form(FORM_T5004) { addFieldOldName("fld_time", "fld_day"); }

    // Succeeds while leaving the list of pages empty.
    bool getUIPages(std::list<BaseTaxPage*>&, QWidget*) override { return true; }

    FIELD(fld_amount, amount(12345));
    FIELD(fld_total, computed(0, {.since = laterVersion}));
    FIELD(fld_percent, percent());
    FIELD(fld_choice, yesNo());
    FIELD(fld_province, province());
    FIELD(fld_tick, tick());
    FIELD(fld_text, text(5));
    FIELD(fld_date, date());
    FIELD(fld_time, dateTime());
};
