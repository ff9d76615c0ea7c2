#pragma once

#include <foundation/FormFields.h>

#include <functional>

/// T1198, Statement of Qualifying Retroactive Lump-Sum Payment.
class ORVANE_EXPORT TaxData_T1198 : public CTaxData_Form
{
public:
    // The prior years stand in a grid. Their boxes are numbered down its columns, from the earliest year.
    static constexpr int gridRows = 8;
    static constexpr int gridColumns = 5;
    static constexpr int priorYearCount = gridRows * gridColumns;
    static constexpr int earliestYearBox = 68520;

    /// The box at a place of the grid, both counted from 0.
    static constexpr int boxAt(int row, int column) { return earliestYearBox + column * gridRows + row; }

    TaxData_T1198();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    /// Changes nothing: the user enters every amount, the totals too.
    int Calculate01();

    FIELD(fld_name, text(80));
    FIELD(fld_sin, text(9));
    FIELD(fld_year, text(4)); // of the payment
    FIELD(fld_desc, text(120));
    FIELD(fld_68518, amount(68518));     // principal and interest
    FIELD(fld_68519, amount(68519));     // principal, current and prior years
    FIELD(fld_TotalInterest, amount());  // current and prior years
    FIELD(fld_TotalPrincipal, amount()); // prior years only
    /// The principal of each prior year, row by row across the grid.
    std::array<CFloatField, priorYearCount> priorYears = numbered<priorYearCount>([this](int number) {
        const int box = boxAt((number - 1) / gridColumns, (number - 1) % gridColumns);
        return registered("fld_" + std::to_string(box), makers::amount(box));
    });
    FIELD(fld_68560, amount(68560)); // principal of the current year

private:
    /// Boxes 68520 to 68560, in that order.
    std::vector<std::reference_wrapper<const CFloatField>> breakdown() const;
};
