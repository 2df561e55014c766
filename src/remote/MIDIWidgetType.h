#pragma once

// Kind of control a MIDI command drives. A plain value.
enum class MIDIWidgetType : int {
    SliderSpinBox = 1, // SliderSpinBoxWidget
    Slider = 2, // FloatSlider
    Button = 3,
};
