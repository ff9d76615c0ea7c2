#pragma once

#include <foundation/FormFields.h>

/// T2039, Air Quality Improvement Tax Credit.
class ORVANE_EXPORT TaxData_T2039 : public CTaxData_Form
{
public:
    static constexpr int locationCount = 6;
    static constexpr int entityCount = 10;

    /// Columns 1 to 7 of Part 1.
    struct Location : FieldRow
    {
        ROW_FIELD(name, "fld_LocName_%1", text(120));
        ROW_FIELD(expenditures, "fld_LocExp_%1", amount());
        ROW_FIELD(assistance, "fld_LocAssis_%1", amount());
        ROW_FIELD(netExpense, "fld_NetExp_%1", amount());
        ROW_FIELD(claimedByOthers, "fld_OtherClaimed_%1", amount());
        ROW_FIELD(room, "fld_10Kminus_%1", amount()); // what the others leave of the location's limit
        ROW_FIELD(remainingExpense, "fld_RemainingExp_%1", amount());
    };

    /// An affiliated entity, and its share of the expense limit.
    struct Entity : FieldRow
    {
        ROW_FIELD(name, "fld_EntName_%1", text(120));
        ROW_FIELD(share, "fld_Pcnt_%1", percent());
    };

    TaxData_T2039();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    int Calculate01();

    // Part 1, expense per location
    std::array<Location, locationCount> locations = numberedRows<Location, locationCount>(*this);
    FIELD(fld_67085, amount(67085)); // total of column 4
    FIELD(fld_67087, amount(67087)); // total of column 5
    FIELD(fld_67086, amount(67086)); // total of column 7

    // Part 2, the credit
    FIELD(fld_TotalExp, amount());    // A
    FIELD(fld_67088, percent(67088)); // the filer's share of the expense limit; typed, not taken from Part 3
    FIELD(fld_67088D, amount());      // B, that share in dollars
    FIELD(fld_VentExp, amount());     // C
    FIELD(fld_VentExp_1, amount());   // C again, beside the rate
    FIELD(fld_IndvCredit, amount());  // D
    FIELD(fld_67090, amount(67090));  // credit from partnerships
    FIELD(fld_AITC, amount());        // E, for line 47557 of the return

    // Part 3, agreement between affiliated entities
    std::array<Entity, entityCount> entities = numberedRows<Entity, entityCount>(*this);
    FIELD(fld_TotalPcnt, percent());
};
