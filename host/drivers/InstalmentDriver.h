/*
 * Runs the instalment calculation without a real return. The constructor gives out pointers into
 * m_return, through which the supplied amounts arrive; runCalculation hands that return and
 * m_schedule to the form; report then copies the schedule into the result. A report therefore
 * shows the last calculation, and one is needed after amounts change.
 */
#pragma once

#include <forms/instalment/TaxData_InstalmentCalc.h>
#include <host/Driver.h>

/// Stands in for the individual return, and receives the schedule.
class InstalmentDriver : public FormDriver<TaxData_InstalmentCalc>
{
public:
    InstalmentDriver()
    {
        // Key, label and member carry the same line number in each of these calls. Keep the three
        // in step, since the compiler cannot notice an amount that goes to the wrong line.
        supply("line42000", "Net federal tax (line 42000)", &m_return.line42000);
        supply("line42100", "CPP contributions payable (line 42100)", &m_return.line42100);
        supply("line42120", "EI premiums payable (line 42120)", &m_return.line42120);
        supply("line42200", "Social benefits repayment (line 42200)", &m_return.line42200);
        supply("line42800", "Provincial or territorial tax (line 42800)", &m_return.line42800);
        supply("line43200", "Yukon First Nations tax (line 43200)", &m_return.line43200);
        supply("line43700", "Total income tax deducted (line 43700; in Quebec, line 43900)", &m_return.line43700);
        supply("line44000", "Refundable abatements (line 44000)", &m_return.line44000);
        supply("line44100", "Federal refundable First Nations abatement (line 44100)", &m_return.line44100);
        supply("line45200", "Refundable medical expense supplement (line 45200)", &m_return.line45200);
        supply("line45300", "Canada workers benefit (line 45300)", &m_return.line45300);
        supply("line45350", "Canada training credit (line 45350)", &m_return.line45350);
        supply("line45355", "Multigenerational home renovation tax credit (line 45355)", &m_return.line45355);
        supply("line45400", "Refund of investment tax credit (line 45400)", &m_return.line45400);
        supply("line45600", "Part XII.2 trust tax credit (line 45600)", &m_return.line45600);
        supply("line46900", "Eligible educator school supply tax credit (line 46900)", &m_return.line46900);
        supply("line47555", "Canadian journalism labour tax credit (line 47555)", &m_return.line47555);
        supply("line47556", "Return of fuel charge proceeds to farmers tax credit (line 47556)", &m_return.line47556);
        supply("line47900", "Provincial or territorial credits (line 47900)", &m_return.line47900);
    }

    void report(QJsonObject& result) override
    {
        // The flag and the four months' values convert to JSON by themselves. The member due goes
        // through Value, so that it is written by the host's own conversion.
        result["schedule"] = QJsonObject{
            {"flag", m_schedule.flag},           {"march", m_schedule.march},       {"june", m_schedule.june},
            {"september", m_schedule.september}, {"december", m_schedule.december}, {"due", Value(&m_schedule.due).toJson()},
        };
    }

protected:
    // Both objects are passed by address at each call, so the form works on the amounts as they
    // stand now and its schedule outlives the call.
    void runCalculation() override { m_form.Calculate(&m_return, &m_schedule); }

private:
    // The constructor's pointers lead here, so this must remain a member that lives as long as the
    // driver.
    TaxData_T1New m_return;
    // Holds its initial values until the first calculation, and a report made before that shows
    // those.
    TaxData_T1KSNew m_schedule;
};
