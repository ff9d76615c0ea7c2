#pragma once

#include <foundation/FormFields.h>

/// T3010, Registered Charity Information Return.
///
/// The fields stand in the order in which the pages read, so the grids of ticks and the statement of financial position run across the
/// page and not by line number. No answer clears, fills or checks another line.
class ORVANE_EXPORT TaxData_T3010 : public CTaxData_Form
{
public:
    static constexpr int ongoingProgramCount = 3;
    static constexpr int newProgramCount = 5;
    static constexpr int transferCount = 3;
    static constexpr int countryRowCount = 2;
    static constexpr int countriesPerRow = 5;
    static constexpr int exportCount = 4;
    static constexpr int fundraiserCount = 2;
    static constexpr int donorCount = 3;

    struct OngoingProgram : FieldRow
    {
        ROW_FIELD(description, "fld_C2_OnGoingProg_%1", text(150));
    };

    struct NewProgram : FieldRow
    {
        ROW_FIELD(description, "fld_C2_NewProg_%1", text(150));
    };

    /// A part of line 200 that went to another individual or organization.
    struct Transfer : FieldRow
    {
        ROW_FIELD(recipient, "fld_sch2_NameIndv_%1", text(80));
        ROW_FIELD(country, "fld_sch2_CountryCode_%1", text(4));
        ROW_FIELD(amount, "fld_sch2_Amount_%1", amount());
    };

    /// A country where the charity itself was active. Its keys are the place in the row, and then the row.
    struct Country : FieldRow
    {
        ROW_FIELD(code, "fld_sch2_Q3CountryCode_%1_%2", text(4));
    };
    using CountryRow = std::array<Country, countriesPerRow>;

    struct Export : FieldRow
    {
        ROW_FIELD(item, "fld_sch2_Q7Item_%1", text(50));
        ROW_FIELD(destination, "fld_sch2_Q7City_%1", text(50));
        ROW_FIELD(country, "fld_sch2_Q7CountryCode_%1", text(4));
        ROW_FIELD(value, "fld_sch2_Q7Value_%1", amount());
    };

    struct Fundraiser : FieldRow
    {
        ROW_FIELD(name, "fld_Sch4Name_%1", text(80));
        ROW_FIELD(atArmsLength, "fld_Sch4ArmLength_%1", yesNo());
    };

    /// A donor not resident in Canada.
    struct Donor : FieldRow
    {
        ROW_FIELD(name, "fld_Sch4Tbl2Name_%1", text(80));
        ROW_FIELD(isOrganization, "fld_Sch4Tbl2Org_%1", tick());
        ROW_FIELD(isGovernment, "fld_Sch4Tbl2Gvt_%1", tick());
        ROW_FIELD(isIndividual, "fld_Sch4Tbl2Indv_%1", tick());
        ROW_FIELD(value, "fld_Sch4Tbl2Value_%1", amount());
    };

    TaxData_T3010();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// Totals Section D and Schedule 6, whichever of the two is filled in.
    int Calculate() override;

    // Section A, identification
    FIELD(fld_CharityName, text(120));
    FIELD(fld_EndDate, date()); // of the fiscal period
    FIELD(fld_BN1, text(20));   // registration number, before "RR"
    FIELD(fld_BN2, text(4));    // and after it
    FIELD(fld_WebAddr, text(80));
    FIELD(fld_1510, yesNo(1510)); // A1, subordinate to a head body?
    FIELD(fld_NameHeadBody, text(120));
    FIELD(fld_BNHeadBody, text(20)); // whole, with its letters
    FIELD(fld_1570, yesNo(1570));    // A2, wound up?
    FIELD(fld_1600, yesNo(1600));    // A3, a foundation?

    // Section C, programs and general information
    FIELD(fld_1800, yesNo(1800)); // C1, active in the period?
    std::array<OngoingProgram, ongoingProgramCount> ongoingPrograms = numberedRows<OngoingProgram, ongoingProgramCount>(*this);
    std::array<NewProgram, newProgramCount> newPrograms = numberedRows<NewProgram, newProgramCount>(*this);
    FIELD(fld_2000, yesNo(2000)); // C3, gifts to other organizations?
    FIELD(fld_2100, yesNo(2100)); // C4, activities outside Canada?

    // C6, fundraising methods
    FIELD(fld_2500, tick(2500));       // advertisements
    FIELD(fld_2570, tick(2570));       // sales
    FIELD(fld_2620, tick(2620));       // telephone or TV solicitations
    FIELD(fld_2510, tick(2510));       // auctions
    FIELD(fld_2575, tick(2575));       // internet
    FIELD(fld_2630, tick(2630));       // sporting events
    FIELD(fld_2530, tick(2530));       // collections
    FIELD(fld_2580, tick(2580));       // mail campaigns
    FIELD(fld_2640, tick(2640));       // cause-related marketing
    FIELD(fld_2540, tick(2540));       // door to door
    FIELD(fld_2590, tick(2590));       // planned giving
    FIELD(fld_2650, tick(2650));       // other
    FIELD(fld_2550, tick(2550));       // draws or lotteries
    FIELD(fld_2600, tick(2600));       // corporate donations
    FIELD(fld_2660_specify, text(30)); // the method of line 2650
    FIELD(fld_2560, tick(2560));       // dinners, galas or concerts
    FIELD(fld_2610, tick(2610));       // targeted contacts

    // C7, external fundraisers
    FIELD(fld_2700, yesNo(2700));      // were any paid?
    FIELD(fld_5450, amount(5450));     // gross revenue that they collected
    FIELD(fld_5460, amount(5460));     // paid to or retained by them
    FIELD(fld_2730, tick(2730));       // commissions
    FIELD(fld_2750, tick(2750));       // finder's fee
    FIELD(fld_2770, tick(2770));       // honoraria
    FIELD(fld_2740, tick(2740));       // bonuses
    FIELD(fld_2760, tick(2760));       // set fee
    FIELD(fld_2780, tick(2780));       // other
    FIELD(fld_2790_specify, text(50)); // the method of line 2780

    FIELD(fld_3200, yesNo(3200)); // C8, directors compensated?
    FIELD(fld_3400, yesNo(3400)); // C9, employees compensated?
    FIELD(fld_3900, yesNo(3900)); // C10, large gifts from non-residents?
    FIELD(fld_4000, yesNo(4000)); // C11, non-cash gifts?
    FIELD(fld_5800, yesNo(5800)); // C12, a non-qualifying security?
    FIELD(fld_5810, yesNo(5810)); // C13, property used by donors?
    FIELD(fld_5820, yesNo(5820)); // C14, receipts for another organization?
    FIELD(fld_5830, yesNo(5830)); // C15, partnership holdings?

    // Section D, financial information: the short alternative to Schedule 6
    FIELD(fld_4020, choice(2, 4020)); // 0 accrual basis, 1 cash basis
    FIELD(fld_4050, yesNo(4050));     // land or buildings?
    FIELD(fld_4200, amount(4200));    // total assets: typed, or copied from Schedule 6
    FIELD(fld_4350, amount(4350));    // total liabilities: likewise
    FIELD(fld_4400, yesNo(4400));     // non-arm's length loans or investments?

    // D3, revenue
    FIELD(fld_4490, yesNo(4490));                       // tax receipts issued?
    FIELD(fld_4500, amount(4500));                      // tax-receipted gifts
    FIELD(fld_4505, amount(4505));                      // 10 year gifts; in no total
    FIELD(fld_4510, amount(4510));                      // from other charities
    FIELD(fld_4530, amount(4530));                      // other gifts
    FIELD(fld_4565, yesNo(4565));                       // revenue from government?
    FIELD(fld_4570, amount(4570));                      // from government
    FIELD(fld_4571, amount(4571));                      // from outside Canada, receipted; in no total
    FIELD(fld_4575, amount(4575));                      // from outside Canada, not receipted
    FIELD(fld_4630, amount(4630));                      // fundraising
    FIELD(fld_4640, amount(4640));                      // sales
    FIELD(fld_4650, amount(4650));                      // other
    FIELD(fld_4700, computed(4700, {.flagged = true})); // total revenue

    // D4, expenditures
    FIELD(fld_4860, amount(4860));                      // professional fees
    FIELD(fld_4810, amount(4810));                      // travel
    FIELD(fld_4920, amount(4920));                      // other
    FIELD(fld_4950, computed(4950, {.flagged = true})); // total before gifts to qualified donees
    FIELD(fld_5000, amount(5000));                      // of which on charitable activities
    FIELD(fld_5010, amount(5010));                      // of which on management
    FIELD(fld_5050, amount(5050));                      // gifts to qualified donees
    FIELD(fld_5100, computed(5100, {.flagged = true})); // total expenditures

    // Section E, certification
    FIELD(fld_CertName, text(120));
    FIELD(fld_CertPos, text(60));
    FIELD(fld_CertDate, date());
    FIELD(fld_CertPhone, text(20));

    // Section F, confidential data. F1: the physical address, and that of the books and records
    FIELD(fld_CfdnPhyAddrStreet, text(80));
    FIELD(fld_CfdnBookAddrStreet, text(80));
    FIELD(fld_CfdnPhyAddrCity, text(80));
    FIELD(fld_CfdnBookAddrCity, text(80));
    FIELD(fld_CfdnPhyAddrProv, text(80));  // with the postal code
    FIELD(fld_CfdnBookAddrProv, text(80)); // likewise

    // F2, who completed the return
    FIELD(fld_CfdnF2Name, text(80));
    FIELD(fld_CfdnF2CompanyName, text(80));
    FIELD(fld_CfdnF2Street, text(80));
    FIELD(fld_CfdnF2CityProvPostcode, text(120));
    FIELD(fld_CfdnF2Phone, text(20));
    FIELD(fld_CfdnF2SameIndvAsE, yesNo()); // the one who certified in Section E?
    FIELD(fld_CfdnF2Privacy, tick());      // has read the privacy statement

    // Schedule 1, foundations
    FIELD(fld_100, yesNo(100)); // control of a corporation?
    FIELD(fld_110, yesNo(110)); // other debts?
    FIELD(fld_120, yesNo(120)); // non-qualified investments?
    FIELD(fld_130, yesNo(130)); // excess corporate holdings?

    // Schedule 2, activities outside Canada
    FIELD(fld_200, amount(200)); // total expenditures
    FIELD(fld_210, yesNo(210));  // spent through others?
    std::array<Transfer, transferCount> transfers = numberedRows<Transfer, transferCount>(*this);
    std::array<CountryRow, countryRowCount> countries = numbered<countryRowCount>([this](int row) {
        return numbered<countriesPerRow>([this, row](int place) { return Country{{*this, place, row}}; });
    });
    FIELD(fld_220, yesNo(220));  // funded by Global Affairs Canada?
    FIELD(fld_230, amount(230)); // spent under that arrangement
    FIELD(fld_240, yesNo(240));  // carried out by employees?
    FIELD(fld_250, yesNo(250));  // by volunteers?
    FIELD(fld_260, yesNo(260));  // goods exported?
    std::array<Export, exportCount> exports = numberedRows<Export, exportCount>(*this);

    // Schedule 3, compensation
    FIELD(fld_300, amount(300)); // number of full-time positions
    FIELD(fld_305, tick(305));   // lines 305 to 345: the bands of compensation, from the lowest
    FIELD(fld_310, tick(310));
    FIELD(fld_315, tick(315));
    FIELD(fld_320, tick(320));
    FIELD(fld_325, tick(325));
    FIELD(fld_330, tick(330));
    FIELD(fld_335, tick(335));
    FIELD(fld_340, tick(340));
    FIELD(fld_345, tick(345));
    FIELD(fld_370, amount(370)); // number of part-time employees
    FIELD(fld_380, amount(380)); // their compensation
    FIELD(fld_390, amount(390)); // all compensation

    // Schedule 4, confidential data
    std::array<Fundraiser, fundraiserCount> fundraisers = numberedRows<Fundraiser, fundraiserCount>(*this);
    std::array<Donor, donorCount> donors = numberedRows<Donor, donorCount>(*this);

    // Schedule 5, non-cash gifts
    FIELD(fld_500, tick(500)); // artwork, wine or jewellery
    FIELD(fld_525, tick(525)); // ecological properties
    FIELD(fld_550, tick(550)); // publicly traded securities
    FIELD(fld_505, tick(505)); // building materials
    FIELD(fld_530, tick(530)); // life insurance policies
    FIELD(fld_555, tick(555)); // books
    FIELD(fld_510, tick(510)); // clothing, furniture or food
    FIELD(fld_535, tick(535)); // medical equipment
    FIELD(fld_560, tick(560)); // other
    FIELD(fld_515, tick(515)); // vehicles
    FIELD(fld_540, tick(540)); // privately held securities
    FIELD(fld_565, tick(565)); // "Specify:"
    FIELD(fld_565_specify, text(80));
    FIELD(fld_520, tick(520)); // cultural properties
    FIELD(fld_545, tick(545)); // machinery or equipment
    FIELD(fld_545_specify, text(80));
    FIELD(fld_580, amount(580)); // total of the tax-receipted ones

    // Schedule 6, detailed financial information
    FIELD(fld_4020Sch6, choice(2)); // as fld_4020, and independent of it

    // Statement of financial position. Section D lacks these lines, so only the totals have "sch6" in their names.
    FIELD(fld_4100, amount(4100));                        // cash
    FIELD(fld_4300, amount(4300));                        // accounts payable
    FIELD(fld_4110, amount(4110));                        // receivable, not at arm's length
    FIELD(fld_4310, amount(4310));                        // deferred revenue
    FIELD(fld_4120, amount(4120));                        // receivable from all others
    FIELD(fld_4320, amount(4320));                        // owing, not at arm's length
    FIELD(fld_4130, amount(4130));                        // investments, not at arm's length
    FIELD(fld_4330, amount(4330));                        // other liabilities
    FIELD(fld_4140, amount(4140));                        // long-term investments
    FIELD(fld_sch6_4350, computed(0, {.flagged = true})); // total liabilities
    FIELD(fld_4150, amount(4150));                        // inventories
    FIELD(fld_4155, amount(4155));                        // land and buildings in Canada
    FIELD(fld_4160, amount(4160));                        // other capital assets in Canada
    FIELD(fld_4165, amount(4165));                        // capital assets outside Canada
    FIELD(fld_4166, amount(4166));                        // accumulated amortization; added with its sign
    FIELD(fld_4170, amount(4170));                        // other assets
    FIELD(fld_4250, amount(4250));                        // assets not used in charitable activities; in no total
    FIELD(fld_sch6_4200, computed(0, {.flagged = true})); // total assets
    FIELD(fld_4180, amount(4180));                        // 10 year gifts; in no total

    // Revenue
    FIELD(fld_sch6_4500, amount());                       // tax-receipted gifts
    FIELD(fld_sch6_5610, amount());                       // tax-receipted tuition fees; in no total
    FIELD(fld_sch6_4505, amount());                       // 10 year gifts; in no total
    FIELD(fld_sch6_4510, amount());                       // from other charities
    FIELD(fld_sch6_4530, amount());                       // other gifts
    FIELD(fld_sch6_4540, amount());                       // from the federal government
    FIELD(fld_sch6_4550, amount());                       // from provinces and territories
    FIELD(fld_sch6_4560, amount());                       // from municipalities and regions
    FIELD(fld_sch6_4571, amount());                       // from outside Canada, receipted; in no total
    FIELD(fld_sch6_4575, amount());                       // from outside Canada, not receipted
    FIELD(fld_sch6_4580, amount());                       // interest and investment income
    FIELD(fld_sch6_4590, amount());                       // gross proceeds of disposition; in no total
    FIELD(fld_sch6_4600, amount());                       // net proceeds of disposition
    FIELD(fld_sch6_4610, amount());                       // rental income
    FIELD(fld_sch6_4620, amount());                       // memberships and dues
    FIELD(fld_sch6_4630, amount());                       // fundraising
    FIELD(fld_sch6_4640, amount());                       // sales
    FIELD(fld_sch6_4650, amount());                       // other
    FIELD(fld_sch6_4655, text(80));                       // what line 4650 holds
    FIELD(fld_sch6_4700, computed(0, {.flagged = true})); // total revenue

    // Expenditures
    FIELD(fld_sch6_4800, amount());                       // advertising
    FIELD(fld_sch6_4810, amount());                       // travel
    FIELD(fld_sch6_4820, amount());                       // interest and bank charges
    FIELD(fld_sch6_4830, amount());                       // licences and dues
    FIELD(fld_sch6_4840, amount());                       // office
    FIELD(fld_sch6_4850, amount());                       // occupancy
    FIELD(fld_sch6_4860, amount());                       // professional fees
    FIELD(fld_sch6_4870, amount());                       // training
    FIELD(fld_sch6_4880, amount());                       // compensation; typed, not taken from line 390
    FIELD(fld_sch6_4890, amount());                       // donated goods used
    FIELD(fld_sch6_4891, amount());                       // purchased supplies and assets
    FIELD(fld_sch6_4900, amount());                       // amortization
    FIELD(fld_sch6_4910, amount());                       // research grants and scholarships
    FIELD(fld_sch6_4920, amount());                       // other
    FIELD(fld_sch6_4930, text(80));                       // what line 4920 holds
    FIELD(fld_sch6_4950, computed(0, {.flagged = true})); // total before gifts to qualified donees
    FIELD(fld_sch6_5000, amount());                       // of which on charitable activities
    FIELD(fld_sch6_5010, amount());                       // of which on management
    FIELD(fld_sch6_5020, amount());                       // of which on fundraising
    FIELD(fld_sch6_5040, amount());                       // of which other
    FIELD(fld_sch6_5050, amount());                       // gifts to qualified donees
    FIELD(fld_sch6_5100, computed(0, {.flagged = true})); // total expenditures

    // Other financial information
    FIELD(fld_sch6_5500, amount()); // accumulated with permission
    FIELD(fld_sch6_5510, amount()); // disbursed for the specified purpose
    FIELD(fld_sch6_5750, amount()); // approved reduction of the disbursement quota
    FIELD(fld_sch6_5900, amount()); // property not used in charitable activities, average before the period's beginning
    FIELD(fld_sch6_5910, amount()); // and before its end
};
