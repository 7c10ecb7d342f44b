#pragma once

class TextField;

// Told about a text field's editing; every call is optional.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() = default;

    virtual void textFieldDidBeginEditing(TextField *) {}
    virtual void textFieldDidEndEditing(TextField *) {}
    // The return key was pressed; the answer is the platform's, and nothing else follows from it.
    virtual bool textFieldShouldReturn(TextField *) { return true; }
};
