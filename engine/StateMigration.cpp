/*
 * Brings the curve settings of a saved state up to the present model, in place. The old shape and
 * amount are read and converted first, then stored as taper and focus children, and only after
 * that are the old entries removed and the version stamped. A second run changes nothing, as it
 * finds the version and both children.
 */
#include "engine/StateMigration.h"

#include "engine/ParameterIds.h"
#include "engine/ResponseCurve.h"
#include "engine/StateTree.h"

namespace
{
constexpr int legacyCurveModel = 1;
constexpr int presentCurveModel = 2;

constexpr auto legacyShapeId = "curve";
constexpr auto legacyAmountId = "curveShape";
constexpr float legacyDefaultShape = 1.0f;

ResponseCurve::Shape readLegacyCurve (const juce::ValueTree& tree)
{
    // Held in range before it is rounded, because rounding an enormous number wraps round.
    const auto stored = readParamValue (tree, legacyShapeId, legacyDefaultShape);
    // A NaN would pass through jlimit, so it is caught here and becomes shape 0, while a missing
    // shape becomes 1.
    const auto shape = std::isnan (stored) ? 0.0f : juce::jlimit<float> (0, ResponseCurve::lastLegacyShape, stored);

    return ResponseCurve::legacyCurveToTaperFocus (juce::roundToInt (shape),
                                                   readParamValue (tree, legacyAmountId, 0.0f));
}

/** A child that is there stays as it is, and a root property wins over the converted value. */
void ensureParamChild (juce::ValueTree& tree, const juce::String& name, float convertedValue)
{
    if (! findParamChild (tree, name).isValid())
        writeParamValue (tree, name, readParamValue (tree, name, convertedValue));

    // Matters when the child was already there: writeParamValue has not run then, and a stale root
    // property would stay behind.
    tree.removeProperty (name, nullptr);
}
} // namespace

void stampCurveModelVersion (juce::ValueTree& tree)
{
    tree.setProperty (StateIds::curveModelVersion, presentCurveModel, nullptr);
}

void migrateCurveModel (juce::ValueTree& tree)
{
    // The version alone does not settle it, so a state marked 2 that lacks a child still gets one.
    // With no old entries either, shape 1 and amount 0 give a taper of 0.42 and a focus of 0.
    if (readStoredInteger (tree, StateIds::curveModelVersion, legacyCurveModel) >= presentCurveModel
        && findParamChild (tree, ParameterIds::curveTaper).isValid()
        && findParamChild (tree, ParameterIds::curveFocus).isValid())
        return;

    const auto converted = readLegacyCurve (tree);
    ensureParamChild (tree, ParameterIds::curveTaper, converted.taper);
    ensureParamChild (tree, ParameterIds::curveFocus, converted.focus);

    removeParam (tree, legacyShapeId);
    removeParam (tree, legacyAmountId);
    stampCurveModelVersion (tree);
}
