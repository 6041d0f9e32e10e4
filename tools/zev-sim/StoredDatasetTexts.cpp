#include "StoredDatasetTexts.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <functional>

namespace {

const QStringList kStoreModes{"MAN", "C_FIRST", "C_ALL", "AUTO_N", "AUTO_S", "AUTO_A"};

QString Num(double value)
{
    return QString::number(value, 'g', 9);
}

// Which types carry a parameter: letters S, T, L, V, U.
bool Carries(const char* types, const QString& type)
{
    const QChar letter = type == QLatin1String("SPEC") ? 'S'
                       : type == QLatin1String("TAB")  ? 'T'
                       : type == QLatin1String("LIST") ? 'L'
                       : type == QLatin1String("VAL")  ? 'V'
                                                       : 'U';
    return QString::fromLatin1(types).contains(letter);
}

struct ParameterRow {
    const char* types;
    int firstVersion;
    int endVersion; // 0: still sent
    std::function<QString(const StoredDataset&, int sub)> value;
};

QString Fixed(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

double ValValue(int sub)
{
    // At the noise floor: the value is flagged below the noise threshold.
    return 0.002 + 0.001 * sub;
}

double TabServiceValue(int service, int sub)
{
    // Service 1 lies at the noise floor, as its LOW flag says.
    return service == 1 ? 0.005 + 0.001 * sub : 0.5 + service + 0.1 * sub;
}

double StoredDatasetStore::SpecFmax() const
{
    return 1e8 + double(std::max(m_options.specPoints - 1, 0)) * 1e6;
}

int TextVersionOfFirmware(const QString& firmware)
{
    const QStringList parts = firmware.mid(1).split(QLatin1Char('.'));
    if (parts.size() < 3)
        return 0;
    const int major = parts[0].toInt();
    const int minor = parts[1].toInt();
    const int patch = parts[2].toInt();
    if (major != 1)
        return 0;
    if (minor == 4)
        return 1;
    if (minor == 5)
        return patch <= 6 ? 2 : 3;
    return 0;
}

StoredDatasetStore::StoredDatasetStore(StoredDatasetOptions options) : m_options(std::move(options))
{
    const bool oneSub = m_options.textVersion == 1;
    int number = 0;
    for (const QString& type : m_options.types) {
        StoredDataset d;
        d.number = ++number;
        d.type = type;
        d.storeMode = kStoreModes[(number - 1) % kStoreModes.size()];
        d.comment = QStringLiteral("Site %1").arg(number);
        d.records = type == QLatin1String("LIST") ? m_options.listRecords : 0;
        d.subDatasets = (oneSub || type == QLatin1String("LIST")) ? 1 : m_options.subDatasets;
        m_datasets.push_back(d);
    }
}

StoredDataset* StoredDatasetStore::At(int index)
{
    if (index < 1 || index > Count())
        return nullptr;
    return &m_datasets[std::size_t(index - 1)];
}

void StoredDatasetStore::Compact()
{
    std::erase_if(m_datasets, [](const StoredDataset& d) { return d.deleted; });
}

QString StoredDatasetStore::Date(const StoredDataset& d) const
{
    return QDate(2026, 3, 10).addDays(d.number).toString(QStringLiteral("dd.MM.yy"));
}

QString StoredDatasetStore::Time(const StoredDataset& d, int sub) const
{
    return QTime(10, 0).addSecs(60 * (5 * d.number + sub - 1)).toString(QStringLiteral("HH:mm:ss"));
}

QString StoredDatasetStore::InfoEntry(const StoredDataset& d) const
{
    const int first = d.type == QLatin1String("LIST") ? d.records : d.subDatasets;
    return QStringList{QString::number(first), d.type, d.storeMode, Date(d), Time(d, 1), d.comment}.join(',');
}

QString StoredDatasetStore::ShortEntry(const StoredDataset& d) const
{
    return QStringList{d.type, d.storeMode, Date(d), Time(d, 1)}.join(',');
}

// The parameters in the instrument's order, for every type and version.
QStringList StoredDatasetStore::Parameters(const StoredDataset& d, int sub) const
{
    const QString serial = m_options.serial;
    const QString firmware = m_options.firmware;
    auto fixed = [](const char* text) { return [text](const StoredDataset&, int) { return Fixed(text); }; };
    const ParameterRow rows[] = {
        {"STLVU", 1, 0, [](const StoredDataset& x, int) { return x.storeMode; }},
        {"STLVU", 1, 0, [this](const StoredDataset& x, int) { return Date(x); }},
        {"STLVU", 1, 0, [this](const StoredDataset& x, int s) { return Time(x, s); }},
        {"ST", 1, 0, fixed("1e+08")},            // Fmin
        {"S", 1, 0, [this](const StoredDataset&, int) { return Num(SpecFmax()); }},
        {"T", 1, 0, fixed("3e+09")},             // Fmax of TAB
        {"LVU", 1, 0, fixed("9.475e+08")},       // Fcent
        {"S", 1, 0, fixed("1000000")},           // RBW of SPEC: one point per RBW
        {"LV", 1, 0, fixed("100000")},           // RBW
        {"T", 2, 0, fixed("200000")},            // RBW of TAB
        {"S", 1, 0, fixed("1")},                 // measurement range of SPEC in V/m
        {"TLV", 1, 0, fixed("10")},              // measurement range in V/m
        {"U", 1, 0, fixed("-20")},               // measurement range of UTAB in dBm
        {"STLV", 1, 0, fixed("V/m")},            // unit
        {"U", 1, 0, fixed("dBm")},               // unit of UTAB
        {"STLVU", 1, 0, fixed("MAX")},           // result type
        {"LV", 1, 0, fixed("RMS")},              // detector
        {"STU", 2, 0, fixed("TIME")},            // average type
        {"STU", 2, 0, fixed("360")},             // average time
        {"STU", 1, 0, fixed("16")},              // number of averages
        {"LV", 1, 0, fixed("6")},                // average time of LIST and VAL
        {"STVU", 1, 2, [](const StoredDataset&, int s) { return Fixed(s == 1 ? "AV" : "OK"); }},
        {"STVU", 1, 2, [](const StoredDataset&, int s) { return Fixed(s == 2 ? "OV" : "OK"); }},
        {"TLVU", 2, 0, fixed("3")},              // noise threshold factor
        {"TLVU", 2, 0, fixed("ON")},             // noise threshold
        {"STV", 1, 0, fixed("0.01")},            // threshold in V/m
        {"U", 1, 0, fixed("-70")},               // threshold of UTAB in dBm
        {"S", 1, 0, fixed("1")},                 // y-scale reference of SPEC in V/m
        {"LV", 1, 0, fixed("10")},               // y-scale reference in V/m
        {"U", 1, 0, fixed("-20")},               // y-scale reference of UTAB in dBm
        {"SLVU", 1, 0, fixed("80")},             // y-scale range
        {"LV", 1, 0, fixed("360")},              // observation time
        {"U", 2, 0, fixed("120")},               // observation time of UTAB
        {"T", 1, 0, fixed("CONDENSED")},         // display
        {"V", 1, 0, fixed("BOTH")},              // display type
        {"U", 1, 0, fixed("TABLE_RATIO")},       // UMTS display
        {"U", 1, 0, fixed("SENSITIVE")},         // demodulation algorithm
        {"U", 1, 0, fixed("VALUE")},             // column
        {"U", 1, 0, fixed("2")},                 // extrapolation factor
        {"U", 1, 0, fixed("OFF")},               // extrapolation
        {"U", 1, 0, fixed("MAX_VALUE")},         // graph content
        {"STLVU", 1, 0, fixed("RSS")},           // axis
        {"STLVU", 1, 0, fixed("ICNIRP")},        // standard name
        {"T", 1, 0, fixed("EU-Services")},       // service table name of TAB
        {"SLVU", 2, 0, fixed("EU-Services")},    // service table name of the others
        {"U", 1, 0, fixed("Cells-A")},           // cell name table
        {"STLVU", 1, 0, [](const StoredDataset& x, int) { return x.comment; }},
        {"STLVU", 1, 0, [serial](const StoredDataset&, int) { return serial; }},
        {"STLVU", 1, 0, fixed("15.01.26")},      // device calibration date
        {"STLVU", 1, 0, [firmware](const StoredDataset&, int) { return firmware; }},
        {"STLVU", 1, 0, fixed("noData")},        // cable name: no cable
        {"STLVU", 1, 0, fixed("")},              // cable serial number
        {"STLVU", 1, 0, fixed("01.01.01")},      // cable calibration date
        {"STLVU", 1, 0, fixed("Ant-3AX")},       // antenna name
        {"STLVU", 1, 0, fixed("A1234")},         // antenna serial number
        {"STLVU", 1, 0, fixed("20.02.26")},      // antenna calibration date
    };
    const int version = m_options.textVersion;
    QStringList fields;
    for (const ParameterRow& row : rows) {
        if (!Carries(row.types, d.type) || version < row.firstVersion)
            continue;
        if (row.endVersion != 0 && version >= row.endVersion)
            continue;
        fields << row.value(d, sub);
    }
    return fields;
}

QStringList StoredDatasetStore::Specific(const StoredDataset& d, int sub) const
{
    const bool v1 = m_options.textVersion == 1;
    const int k = d.number;
    const QString av = sub == 1 ? "AV" : "OK";
    const QString ov = sub == 2 ? "OV" : "OK";
    QStringList f;
    auto history = [&](double firstTime, bool noise, const std::function<double(int)>& value) {
        f << QString::number(m_options.historyRecords);
        for (int r = 0; r < m_options.historyRecords; ++r) {
            f << Num(firstTime + r) << Num(value(r)) << (r % 2 ? "AV" : "OK") << (r == 3 ? "OV" : "OK");
            if (noise)
                f << (r % 3 == 0 ? "LOW" : "OK");
        }
    };
    if (d.type == QLatin1String("SPEC")) {
        if (!v1)
            f << QString::number(sub + 1) << av << (sub == 3 ? "MAX_OV" : ov);
        f << "1e+06" << QString::number(m_options.specPoints);
        for (int i = 0; i < m_options.specPoints; ++i)
            f << Num(0.5 / (1 + i % 50) + 0.01 * k + 0.001 * sub);
    } else if (d.type == QLatin1String("TAB")) {
        // The total field strength: root of the sum of squares of the parts.
        const int services = 3;
        const double others = 0.004 + 0.001 * sub; // at the noise floor, flagged LOW
        double squares = others * others;
        for (int j = 0; j < services; ++j)
            squares += std::pow(TabServiceValue(j, sub), 2);
        const double total = std::sqrt(squares);
        if (!v1)
            f << "2" << av << ov << Num(total) << "OK" << Num(others) << "LOW";
        else
            f << Num(total) << Num(others);
        f << QString::number(services);
        for (int j = 0; j < services; ++j) {
            f << Num(TabServiceValue(j, sub));
            if (!v1)
                f << (j == 1 ? "LOW" : "OK");
            const double lower = 9e8 + j * 1e8;
            f << QStringLiteral("Svc-%1").arg(j) << Num(lower) << Num(lower + 5e7);
        }
    } else if (d.type == QLatin1String("LIST")) {
        f << "0.5" << QString::number(d.records);
        for (int i = 0; i < d.records; ++i) {
            f << Num(1 + 0.01 * i);
            const QString recordAv = i % 4 == 0 ? "AV" : "OK";
            const QString recordOv = i % 5 == 0 ? "OV" : "OK";
            if (v1)
                f << recordOv << recordAv;
            else
                f << recordAv << recordOv << (i % 3 == 0 ? "UNCHECKED" : "OK");
        }
    } else if (d.type == QLatin1String("VAL")) {
        if (!v1)
            f << "0" << av << ov << Num(ValValue(sub)) << "LOW";
        else
            f << Num(ValValue(sub));
        history(1, true, [](int r) { return 0.5 + 0.25 * r; });
    } else { // UTAB
        // The totals add the powers of the selected codes (code 0 only).
        const double total = -60;
        const double totalMax = -55;
        if (!v1)
            f << av << ov << Num(total) << Num(totalMax) << Num(-50) << "OK" << Num(-45) << "LOW";
        else
            f << Num(total) << Num(totalMax) << Num(-50) << Num(-45);
        const int cells = 4;
        f << QString::number(cells);
        for (int j = 0; j < cells; ++j)
            f << QString::number(10 * j + k) << Num(-60 + j) << Num(-55 + j) << QStringLiteral("Cell-%1").arg(j)
              << (j == 0 ? "Yes" : "No");
        // The total over time; firmware 1.5.0 to 1.5.6 sends it as linear power in W.
        const bool linearHistory = m_options.textVersion == 2;
        history(2, false, [total, linearHistory](int r) {
            const double level = total - 0.5 * r;
            return linearHistory ? std::pow(10.0, (level - 30.0) / 10.0) : level;
        });
    }
    return f;
}

QString StoredDatasetStore::Body(const StoredDataset& d, int index, int sub) const
{
    QStringList head;
    if (m_options.textVersion >= 2)
        head << QString::number(index) << QString::number(sub) << QString::number(d.subDatasets);
    head << d.type;
    // Parameters and data travel as lines of comma-separated fields.
    return (head + Parameters(d, sub)).join(',') + QLatin1Char('\r') + Specific(d, sub).join(',');
}
