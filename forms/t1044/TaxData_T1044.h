#pragma once

#include <foundation/FormFields.h>

/// T1044, Non-Profit Organization Information Return.
class ORVANE_EXPORT TaxData_T1044 : public CTaxData_Form
{
public:
    static constexpr int activityCount = 6;
    static constexpr int placeCount = 6;

    struct Activity : FieldRow
    {
        ROW_FIELD(description, "fld_part5_activity_%1", text(80));
    };

    /// Where activities are carried on outside Canada.
    struct Place : FieldRow
    {
        ROW_FIELD(name, "fld_part5_outCAN_%1", text(80));
    };

    TaxData_T1044();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate() override;

    // Part 1, identification
    FIELD(fld_fiscal_from, date());
    FIELD(fld_fiscal_to, date());
    FIELD(fld_bn, text(20)); // business number
    FIELD(fld_org_name, text(120));
    FIELD(fld_trust_no, text(20));
    FIELD(fld_mailing_addr, text(120));
    FIELD(fld_is_final, yesNo()); // the organization's final return?
    FIELD(fld_city, text(80));
    FIELD(fld_province, province());
    FIELD(fld_postal_code, text(10));
    FIELD(fld_org_type, text(2));
    FIELD(fld_contact_person, text(120));
    FIELD(fld_phone, phone(20));

    // Part 2, amounts received
    FIELD(fld_100, amount(100));                      // membership dues
    FIELD(fld_101, amount(101));                      // government grants
    FIELD(fld_102, amount(102));                      // interest, dividends, rentals and royalties
    FIELD(fld_103, amount(103));                      // proceeds of disposition
    FIELD(fld_104, amount(104));                      // sales and revenues
    FIELD(fld_105, amount(105));                      // gifts
    FIELD(fld_106_other, text(80));                   // what line 106 holds
    FIELD(fld_106, amount(106));                      // other receipts
    FIELD(fld_107, computed(107, {.flagged = true})); // total receipts

    // Part 3, assets and liabilities
    FIELD(fld_part3_method, text(80));                // used to record assets
    FIELD(fld_108, amount(108));                      // cash
    FIELD(fld_109, amount(109));                      // receivable from members
    FIELD(fld_110, amount(110));                      // receivable from all others
    FIELD(fld_111, amount(111));                      // prepaid expenses
    FIELD(fld_112, amount(112));                      // inventory
    FIELD(fld_113, amount(113));                      // long-term investments
    FIELD(fld_114, amount(114));                      // fixed assets
    FIELD(fld_115_other, text(80));                   // what line 115 holds
    FIELD(fld_115, amount(115));                      // other assets
    FIELD(fld_116, computed(116, {.flagged = true})); // total assets
    FIELD(fld_117, amount(117));                      // owing to members
    FIELD(fld_118_other, text(80));                   // to whom line 118 is owed
    FIELD(fld_118, amount(118));                      // owing to all others
    FIELD(fld_119, computed(119, {.flagged = true})); // total liabilities

    // Part 4, remuneration
    FIELD(fld_120, amount(120));    // paid to all employees and officers
    FIELD(fld_121, amount(121));    // paid to those who are members
    FIELD(fld_122_other, text(80)); // what line 122 holds
    FIELD(fld_122, amount(122));    // other payments to members
    FIELD(fld_NumMembers, amount());
    FIELD(fld_NumMembersRecvd, amount()); // members who received any amount

    // Part 5, activities
    std::array<Activity, activityCount> activities = numberedRows<Activity, activityCount>(*this);
    FIELD(fld_iActivityOutCAN, yesNo()); // any outside Canada?
    std::array<Place, placeCount> places = numberedRows<Place, placeCount>(*this);

    // Part 6, location of books and records
    FIELD(fld_namePerson, text(120)); // the person to contact
    FIELD(fld_part6_mailing_addr, text(120));
    FIELD(fld_part6_city, text(80));
    FIELD(fld_part6_province, province());
    FIELD(fld_part6_postal_code, text(10));
    FIELD(fld_part6_phone, phone(20));

    // Part 7, certification
    FIELD(fld_part7_auth_person, text(120));
    FIELD(fld_part7_auth_position, text(80));
    FIELD(fld_part7_auth_date, date());
    FIELD(fld_part7_lang, choice(2)); // of correspondence: 0 English, 1 French
};
