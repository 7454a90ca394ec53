/*
 * Finds, reads, writes and removes parameters in a saved state, and reads its loose numbers.
 * Numbers pass through readStoredNumber as doubles, so that one too large for a float or an int is
 * noticed before it is narrowed. A ValueTree is a handle to shared data, so setting a property on
 * a child that was found changes the tree itself. Changes bypass any undo manager.
 */
#include "engine/StateTree.h"

namespace
{
bool hasId (const juce::ValueTree& child, const juce::String& name)
{
    return child[StateIds::id].toString() == name;
}

/** False for a NaN too. */
bool fitsInInt (double number)
{
    // The comparison is strict, so the largest int itself is refused as well.
    return std::abs (number) < static_cast<double> (std::numeric_limits<int>::max());
}

/** A finite number stays finite, however large it is. */
float narrowToFloat (double number)
{
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float> (std::isfinite (number) ? juce::jlimit (-largest, largest, number) : number);
}
} // namespace

double readStoredNumber (const juce::var& value)
{
    // Nine digits always fit in an int. Leading zeros do not count: "1e0000000005" has one digit
    // and is converted, but "1e9999999999" has ten and gives a NaN.
    constexpr int maxExponentDigits = 9;

    if (! value.isString())
        return value;

    const auto exponent = value.toString()
                              .fromFirstOccurrenceOf ("e", false, true)
                              .trimCharactersAtStart ("+-0")
                              .initialSectionContainingOnly ("0123456789");

    return exponent.length() <= maxExponentDigits ? static_cast<double> (value)
                                                  : std::numeric_limits<double>::quiet_NaN();
}

juce::ValueTree findParamChild (const juce::ValueTree& tree, const juce::String& name)
{
    for (const auto& child : tree)
        if (hasId (child, name))
            return child;

    return {};
}

void appendParamChild (juce::ValueTree& tree, const juce::String& name, float value)
{
    tree.appendChild ({ StateIds::param, { { StateIds::id, name }, { StateIds::value, value } } }, nullptr);
}

float readParamValue (const juce::ValueTree& tree, const juce::String& name, float fallback)
{
    const auto child = findParamChild (tree, name);
    // A child without a value gives the fallback, even if the root has a property of that name.
    const auto value =
        child.isValid() ? child.getProperty (StateIds::value, fallback) : tree.getProperty (name, fallback);
    return narrowToFloat (readStoredNumber (value));
}

void writeParamValue (juce::ValueTree& tree, const juce::String& name, float value)
{
    if (auto child = findParamChild (tree, name); child.isValid())
        child.setProperty (StateIds::value, value, nullptr);
    else
        appendParamChild (tree, name, value);

    tree.removeProperty (name, nullptr);
}

void removeParam (juce::ValueTree& tree, const juce::String& name)
{
    // Runs backwards, because removing a child moves the later ones down by one index.
    for (int i = tree.getNumChildren(); --i >= 0;)
        if (hasId (tree.getChild (i), name))
            tree.removeChild (i, nullptr);

    tree.removeProperty (name, nullptr);
}

int readStoredInteger (const juce::ValueTree& tree, const juce::Identifier& name, int valueIfMissing)
{
    const auto value = tree.getProperty (name, valueIfMissing);
    return fitsInInt (readStoredNumber (value)) ? static_cast<int> (value) : -1;
}

int parseLegacyMidiValue (const juce::var& value, int min, int max)
{
    const auto number = readStoredNumber (value);

    // A missing value has to be tested for by itself, since it would read as the valid number 0.
    if (value.isVoid() || ! fitsInInt (number))
        return min - 1;

    // The spelling decides for a 1: with 0..127, "1" is the plain number 1 but "1.0" is the whole
    // range, 127. "0.5" gives 63.5, rounded to 64. A plain number is not held to min..max, so the
    // caller has to check it.
    const auto isFraction = 0.0 <= number && number <= 1.0 && value.toString().containsAnyOf (".e");
    return juce::roundToInt (isFraction ? min + (max - min) * number : number);
}
