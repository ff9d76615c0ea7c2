/*
 * Declares the data of form T5004: the investor's details, a fixed set of numbered tax shelter
 * rows and the total computed from them.
 */
#pragma once

#include <foundation/FormFields.h>

/// T5004, Claim for Tax Shelter Loss or Deduction.
class ORVANE_EXPORT TaxData_T5004 : public CTaxData_Form
{
public:
    // Also sets the number of table rows on the page, so the data and the page change together.
    static constexpr int shelterCount = 9;

    struct Shelter : FieldRow
    {
        ROW_FIELD(id, "fld_tsID_%1", text(6)); // without its leading "TS"
        ROW_FIELD(name, "fld_tsname_%1", text(80));
        ROW_FIELD(purchased, "fld_date_%1", date());
        ROW_FIELD(amount, "fld_amount_%1", amount());
        ROW_FIELD(returnLine, "fld_line_%1", text(6));
    };

    TaxData_T5004();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    int Calculate01();

    FIELD(fld_year, text(4)); // on no page
    FIELD(fld_name, text(120));
    FIELD(fld_id, text(12));
    FIELD(fld_addr, text(120));
    // Builds the rows on this form; each row's number replaces %1 in its field names.
    std::array<Shelter, shelterCount> shelters = numberedRows<Shelter, shelterCount>(*this);
    FIELD(fld_amount_10, computed(67650, {.filed = true})); // total amount claimed
};
