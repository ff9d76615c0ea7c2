#pragma once

#include <foundation/FormFields.h>

/// T1ADJ, T1 Adjustment Request: changes to lines of a return that is already filed.
class ORVANE_EXPORT CTaxData_T1ADJ : public CTaxData_Form
{
public:
    static constexpr int adjustmentCount = 4;

    struct Adjustment : FieldRow
    {
        ROW_FIELD(lineNumber, "fld_linenum_%1", text(20));
        ROW_FIELD(lineName, "fld_linename_%1", text(80));
        ROW_FIELD(previous, "fld_previousamt_%1", entered());
        ROW_FIELD(sign, "fld_diffsign_%1", text(2));   // "+", "-", or empty for no change
        ROW_FIELD(change, "fld_diffamt_%1", amount()); // without its sign
        ROW_FIELD(revised, "fld_revisedamt_%1", entered());
    };

    CTaxData_T1ADJ();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    // A - Identification
    FIELD(fld_SIN, text(20));
    FIELD(fld_year, text(10)); // of the return to adjust
    FIELD(fld_name, text(160));
    FIELD(fld_bSameAddr, choice(2)); // 0 as on the return, 1 as below
    FIELD(fld_addr_1, text(80));
    FIELD(fld_addr_2, text(80));

    // B - Authorization
    FIELD(fld_PreparerName, text(80));
    FIELD(fld_PreparerAddr_1, text(80));
    FIELD(fld_RepID, text(10));
    FIELD(fld_EFilerID, text(10));
    FIELD(fld_T1013Before, choice(2)); // Form AUT-01: 0 submitted previously, 1 attached

    // C - Adjustment details
    std::array<Adjustment, adjustmentCount> adjustments = numberedRows<Adjustment, adjustmentCount>(*this);
    FIELD(fld_explain_1, text(180));
    FIELD(fld_explain_2, text(180));

    // D - Certification
    FIELD(fld_date, date());
    FIELD(fld_homephone, text(20));
    FIELD(fld_busiphone, text(20));
};
