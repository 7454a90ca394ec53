#pragma once

#include <gmock/gmock.h>
#include <juce_audio_processors/juce_audio_processors.h>

using Events = std::vector<std::string>;

/** Writes down what a host is told: "begin Min", "set Min", "end Min", "program". For one thread at a time. */
class HostRecorder final : private juce::AudioProcessorListener
{
public:
    explicit HostRecorder (juce::AudioProcessor& processorToWatch) : processor (processorToWatch)
    {
        processor.addListener (this);
    }

    ~HostRecorder() override { processor.removeListener (this); }

    /** The events since the last call. */
    Events take() { return std::exchange (events, {}); }

    bool hasSeen (const std::string& event) const { return std::ranges::count (events, event) > 0; }

private:
    void record (const std::string& what, int index)
    {
        events.push_back (what + " " + processor.getParameters()[index]->getName (64).toStdString());
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        record ("begin", index);
    }
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { record ("set", index); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { record ("end", index); }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.programChanged)
            events.emplace_back ("program");
    }

    juce::AudioProcessor& processor;
    Events events;
};

/** The events of one change gesture on the parameter of that name. */
inline Events gesture (const std::string& name, size_t numChanges = 1)
{
    Events events (numChanges + 2, "set " + name);
    events.front() = "begin " + name;
    events.back() = "end " + name;
    return events;
}

inline Events operator+ (Events first, const Events& second)
{
    first.insert (first.end(), second.begin(), second.end());
    return first;
}

/** The events of a factory preset's five parameters. */
inline Events presetGestures()
{
    return gesture ("Min") + gesture ("Max") + gesture ("Taper") + gesture ("Focus") + gesture ("Reverse");
}
