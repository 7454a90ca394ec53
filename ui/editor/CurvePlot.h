#pragma once

#include "engine/ResponseCurve.h"
#include "ui/editor/CurveHandle.h"
#include "ui/style/Drawing.h"

/** Where the response curve and its handles lie in a square, for one reading of the settings.
    A reversed plot is mirrored from left to right.
*/
struct CurvePlot
{
    /** Both coordinates run from 0 to 1, from the bottom-left corner. */
    juce::Point<float> getPoint (float x, float y) const
    {
        return { bounds.getX() + bounds.getWidth() * x, bounds.getBottom() - bounds.getHeight() * y };
    }

    juce::Point<float> getCurvePoint (float pedalPosition) const
    {
        return getPoint (pedalPosition, ResponseCurve::evaluate (mirror (pedalPosition), taper, focus));
    }

    juce::Point<float> getStartPoint() const { return getPoint (mirror (0.0f), 0.0f); }
    juce::Point<float> getEndPoint() const { return getPoint (mirror (1.0f), 1.0f); }

    juce::Point<float> getHandlePosition (CurveHandle handle) const
    {
        const auto isTaper = handle == CurveHandle::taper;

        return getPoint (mirror (isTaper ? ResponseCurve::taperControlX : ResponseCurve::focusControlX),
                         ResponseCurve::controlFromShape (isTaper ? taper : focus));
    }

    /** The taper or focus of a handle at that height. */
    float getValueAt (float y) const
    {
        return 2.0f * juce::jlimit (0.0f, 1.0f, (bounds.getBottom() - y) / bounds.getHeight()) - 1.0f;
    }

    /** Where the handles' boxes overlap, the nearer handle wins, and the taper wins a tie. */
    CurveHandle hitTestHandle (juce::Point<float> point) const
    {
        const auto taperCentre = getHandlePosition (CurveHandle::taper);
        const auto focusCentre = getHandlePosition (CurveHandle::focus);
        const auto onTaper = squareAround (taperCentre, handleBoxSize).contains (point);
        const auto onFocus = squareAround (focusCentre, handleBoxSize).contains (point);

        if (onTaper && (! onFocus || point.getDistanceFrom (taperCentre) <= point.getDistanceFrom (focusCentre)))
            return CurveHandle::taper;

        return onFocus ? CurveHandle::focus : CurveHandle::none;
    }

    float mirror (float x) const { return reversed ? 1.0f - x : x; }

    juce::Rectangle<float> bounds;
    float taper;
    float focus;
    bool reversed;
};
