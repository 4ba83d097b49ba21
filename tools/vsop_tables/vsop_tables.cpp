// vsop_tables: writes the Earth's VSOP87 version D series as a C++ source.
//
//   vsop_tables VSOP87D.ear OUTPUT.cpp
//
// Reads the published file by fixed columns and writes the 17 tables in the
// published order: amplitude times 1e8 (the decimal point shifted in the text,
// so that the compiler rounds the exact decimal once), phase and frequency.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Fixed columns (0-based offset, width).
constexpr size_t kVariableColumn = 41;
constexpr size_t kPowerColumn = 59;
constexpr size_t kTermCountColumn = 60;
constexpr size_t kTermCountWidth = 9;
constexpr size_t kAmplitudeColumn = 79, kAmplitudeWidth = 18;
constexpr size_t kPhaseColumn = 97, kPhaseWidth = 14;
constexpr size_t kFrequencyColumn = 111, kFrequencyWidth = 20;
// Amplitudes are held in units of 1e-8.
constexpr size_t kAmplitudeShift = 8;

const char *const kVariableNames[] = {"Lon", "Lat", "Rad"};

struct Block {
    int variable = 0; // 1 longitude, 2 latitude, 3 radius
    int power = 0;
    std::vector<std::string> rows;
};

[[noreturn]] void Fail(int lineNumber, const std::string &what)
{
    throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

std::string Trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A field of the form digits.digits, without sign or exponent.
bool IsPlainDecimal(const std::string &text)
{
    const size_t point = text.find('.');
    if (point == std::string::npos || point == 0 || point + 1 == text.size())
        return false;
    return text.find_first_not_of("0123456789.") == std::string::npos
           && text.find('.', point + 1) == std::string::npos;
}

std::string Field(const std::string &line, size_t column, size_t width, int lineNumber)
{
    if (line.size() < column + width)
        Fail(lineNumber, "line too short");
    const std::string text = Trimmed(line.substr(column, width));
    if (!IsPlainDecimal(text))
        Fail(lineNumber, "not a plain decimal: '" + text + "'");
    return text;
}

// "1.75347045673" shifted by 8 places gives "175347045.673".
std::string ShiftedDecimal(const std::string &text, size_t places)
{
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = text.substr(point + 1);
    if (fraction.size() < places)
        fraction.append(places - fraction.size(), '0');
    whole += fraction.substr(0, places);
    fraction.erase(0, places);
    const size_t firstDigit = whole.find_first_not_of('0');
    whole = firstDigit == std::string::npos ? "0" : whole.substr(firstDigit);
    return whole + "." + (fraction.empty() ? "0" : fraction);
}

int Digit(const std::string &line, size_t column, int lineNumber)
{
    if (line.size() <= column || line[column] < '0' || line[column] > '9')
        Fail(lineNumber, "no digit in column " + std::to_string(column + 1));
    return line[column] - '0';
}

std::vector<Block> ReadBlocks(std::istream &in)
{
    std::vector<Block> blocks;
    size_t expected = 0;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.find("VSOP87") != std::string::npos) {
            if (!blocks.empty() && blocks.back().rows.size() != expected)
                Fail(lineNumber, "previous block is short of its terms");
            Block block;
            block.variable = Digit(line, kVariableColumn, lineNumber);
            block.power = Digit(line, kPowerColumn, lineNumber);
            if (block.variable < 1 || block.variable > 3)
                Fail(lineNumber, "unknown variable");
            if (line.size() < kTermCountColumn + kTermCountWidth)
                Fail(lineNumber, "no term count");
            expected = std::stoul(line.substr(kTermCountColumn, kTermCountWidth));
            blocks.push_back(block);
            continue;
        }
        if (Trimmed(line).empty())
            continue;
        if (blocks.empty())
            Fail(lineNumber, "term before the first block");
        if (blocks.back().rows.size() == expected)
            Fail(lineNumber, "more terms than the block announces");
        const std::string amplitude = Field(line, kAmplitudeColumn, kAmplitudeWidth, lineNumber);
        const std::string phase = Field(line, kPhaseColumn, kPhaseWidth, lineNumber);
        const std::string frequency = Field(line, kFrequencyColumn, kFrequencyWidth, lineNumber);
        blocks.back().rows.push_back("    {" + ShiftedDecimal(amplitude, kAmplitudeShift) + "L, "
                                     + phase + "L, " + frequency + "L},\n");
    }
    if (blocks.empty())
        Fail(lineNumber, "no block");
    if (blocks.back().rows.size() != expected)
        Fail(lineNumber, "last block is short of its terms");
    return blocks;
}

std::string TablesSource(const std::vector<Block> &blocks)
{
    std::ostringstream out;
    out << "// Generated by tools/vsop_tables from VSOP87D.ear; do not edit.\n"
           "// The Earth's series, version D, in the published order:\n"
           "// amplitude (1e-8 rad or 1e-8 au), phase (rad), frequency (rad per Julian millennium).\n"
           "#include \"ephemeris/vsop87d_earth.h\"\n"
           "\n"
           "namespace vsop {\n";
    for (const Block &block : blocks) {
        out << "\nconst TVSOPTerm Earth" << kVariableNames[block.variable - 1] << "Terms"
            << block.power << "[" << block.rows.size() << "] = {\n";
        for (const std::string &row : block.rows)
            out << row;
        out << "};\n";
    }
    out << "\n} // namespace vsop\n";
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: vsop_tables VSOP87D.ear OUTPUT.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "vsop_tables: cannot read " << argv[1] << "\n";
        return 1;
    }
    try {
        const std::string source = TablesSource(ReadBlocks(in));
        std::ofstream out(argv[2], std::ios::binary);
        out << source;
        out.close();
        if (!out) {
            std::cerr << "vsop_tables: cannot write " << argv[2] << "\n";
            return 1;
        }
    } catch (const std::exception &e) {
        std::cerr << "vsop_tables: " << argv[1] << ", " << e.what() << "\n";
        return 1;
    }
    return 0;
}
