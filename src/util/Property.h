// Declares a stored property the way every component of the program spells it:
// a getter named as the property, a setter Set plus its name, and the field F plus its name.
//
//   VIMLO_PROPERTY(int, Bredde, 1)  ->  int Bredde() const;  void SetBredde(int);  int FBredde = 1;
//
// Use it inside the public part of a class; it leaves the access at public.
#pragma once

#define VIMLO_PROPERTY(Type, Name, Default)                                                                  \
public:                                                                                                      \
    Type Name() const { return F##Name; }                                                                    \
    void Set##Name(Type Value) { F##Name = Value; }                                                          \
                                                                                                             \
protected:                                                                                                   \
    Type F##Name = Default;                                                                                  \
                                                                                                             \
public:

// The same, but the setter calls Changed() after storing a new value.
#define VIMLO_PROPERTY_NOTIFY(Type, Name, Default)                                                           \
public:                                                                                                      \
    Type Name() const { return F##Name; }                                                                    \
    void Set##Name(Type Value)                                                                               \
    {                                                                                                        \
        F##Name = Value;                                                                                     \
        Changed();                                                                                           \
    }                                                                                                        \
                                                                                                             \
protected:                                                                                                   \
    Type F##Name = Default;                                                                                  \
                                                                                                             \
public:
