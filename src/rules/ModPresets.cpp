/*
 * Supplies the ready-made games a player can pick instead of combining mods. Each is no more than
 * a title, a mod string and a description in a constant table, published through a span as
 * C::MOD_PRESETS. There is no identifier for a preset: C::findPreset recognises one by comparing
 * mod strings, so a player who happens to switch on the same mods by hand gets the preset's title
 * as well. This works only while the strings here have the form that C::sortModString produces and
 * no two presets share one.
 */
#include "rules/Mods.h"

namespace {

// Codes must ascend by character, digits before letters, because the comparison is exact:
// "TRB-INT-SEN" matches nothing until sorting turns it into "INT-SEN-TRB". No row may combine two
// mods that exclude each other. The share in brackets follows from the codes and is kept in step
// by hand: "The artist" has 50P and P10, so 50 + 10 gives [60%], and "The bear cave" adds P05 to
// the usual 75 for [80%]. Lives work likewise: in "The arcade" LIV gives 30, HRD halves them to
// 15, and 2UP and 3UP bring them to 20.
constexpr ModPreset presets[] = {
    {"The casual", "INT-SEN-TRB",
     "[75%] A fast-moving wallbuilder and more atoms per level! Perfect for a nice casual game. But be careful with "
     "your deployments since the wallbuilder ends aren't fortified."},
    {"The arcade", "2UP-3UP-BON-HRD-LIV",
     "[75%] You only have 20 lives and you don't receive new ones. The bonus atom is in play, use it to increase your "
     "score to new heights!"},
    {"The arcadium", "2WA-BON-FRZ-HRD-LIV-MED-MI1-MIN-STO",
     "[75%] You start with 15 lives and don't receive new ones each level, but luckily you have the opportunity to "
     "capture a medkit atom to delay the inevitable. The bonus atom is also in play as well as the freeze atom. Stop "
     "time to double the effects of the bonus and medkit atoms! Play your cards right and you'll go far."},
    {"The prison", "10P-2WA-SOL",
     "[10%] Trap each Zorv atom in its own area. Your biggest worry here is not to get two atoms stuck next to each "
     "other so that you are unable to separate them."},
    {"The luxury prison", "50P-BBB-FRE-FRZ-INT-MI1-MIN-PL3-SOL",
     "[50%] Trap each Zorv atom in its own area, just watch out so you don't make it too small! If you do the "
     "imprisoned atom will escape to a larger nearby space. Use the freeze atom to quickly trap the regular atoms and "
     "reach 50% area cleared before anyone can have a chance to escape."},
    {"The shepherd", "00P-DBL-ESY-GRP-HLP-KEY-LVA-MI1-PL3-SIN-STR-TRB-XTR",
     "[0%] Use your fast wallbuilder-dogs to separate the red and blue sheeps into different groups. Be quick about it "
     "because time is sparse! And be careful so that your dogs doesn't run into a sheep, you can't afford to make many "
     "mistakes since you only have 4 of them each level."},
    {"The divisor", "2WA-FIN-GRP-HRD-INT-SHI-SOL-STO",
     "[75%] Separate the red and blue Zorv atoms from each other and put each atom into its own space. Your pending "
     "walls are shielded but don't lose your focus or you will put yourself in a situation where the level can't be "
     "completed!"},
    {"The adventure", "50P-BBB-GRP-HUG-LVA-PL1-PL3-STA",
     "[50%] Help the atoms find their kin in these randomly generated labyrinths. The atoms must see all other atoms "
     "of the same color and blue and red line-of-sight must not cross. Lives are extra valuable towards the end "
     "bonus."},
    {"The challenge", "ESY-FIN-STR-XTR",
     "[75%] Reduced time and you only have four lives each level. How far will your nerves allow you to go?"},
    {"The flying T-rex", "ETE-HRD-INT-SEN-SHI-STO-STR-XTR",
     "[75%] Your pending walls are shielded to withstand one hit. You only have a single life on each level though so "
     "make sure a pending wall is not hit twice! Also take extra note of the unprotected wallbuilder ends. You can't "
     "lose from getting 0 time so only deploy when you are sure it's safe."},
    {"The planner", "FIN-INT-LIM-SEN",
     "[75%] The good news is that you don't lose lives when a wall under construction is being destroyed. The bad news "
     "is that you only have a certain number of walls to build with and the waillbuilder ends aren't fortified."},
    {"The master builder", "50P-BBB-HRD-LIM-PL3",
     "[50%] To survive you must master the art of building with only one wallbuilder end. Time your construction well "
     "because you have very few chances. Especially since your last deployment doesn't count - as soon as you reach 0 "
     "lives it's over."},
    {"The quick", "2WA-KEY",
     "[75%] All that matters here is speed if you want to get good bonuses. Finish the levels as fast as you possibly "
     "can! Just don't forget to keep your lives over 0."},
    {"The panic", "2WA-50P-BBB-ESY-FIN-SSS",
     "[50%] More lives and less percentage to cover. However, the time you have is very low so you best act fast! Very "
     "fast."},
    {"The artist", "50P-BBB-DRA-HRD-P10-SEN-TRB",
     "[60%] Draw the walls instead of building them the normal way. Start dragging next to an already existing wall "
     "and release next to another already existing wall. Watch out since your wallbuilder ends aren't fortified and "
     "you have halved amount of lives. Avoid straight walls to gain up to 9999 bonus points per draw!"},
    {"The worker", "50P-MED-P05-P10-STO-WAL",
     "[65%] Take control of the red wallbuilder end and build walls directly instead of building them the normal way. "
     "Decide which way the wallbuilder goes by swiping across the screen. Catch the medkit atom to gain lives and "
     "thereby increase the end-level bonus."},
    {"The war", "1UP-2WA-GEN-MI1-MIN-MIS",
     "[75%] The play area has turned into a militarized zone and you're in charge. Think twice about your deployments "
     "since the missile atom will try to stun your wallbuilder ends. Use the general atom to reposition troops where "
     "they won't get in the way. Remember to use your second wallbuilder."},
    {"The inferno", "1UP-BRN-HRD-LAV-REA",
     "[75%] Lava has somehow gotten into the capture chamber. The Zorv atoms doesn't seem to be affected but it will "
     "destroy any wallbuilder end. Plan your deployments carefully to avoid disaster. To your help you have the REA "
     "mod, which makes it a lot easier to deploy only one wallbuilder end at a time."},
    {"The haste spell", "2UP-50P-HRD-MIN-P20-PL1-S99-STO",
     "[70%] Everything moves at twice the normal speed! You start with one life more than the number of atoms. After a "
     "few levels it will be the other way around."},
    {"The appender", "DBL-HLP-SIN",
     "[75%] Every level has a pre-built wall piece in it to aid you but in turn two new atoms are added into the "
     "chamber instead of one."},
    {"The bear cave", "1UP-DSH-FRA-MI1-P05-SEN-STO-WI4",
     "[80%] You're stuck in a cave filled with angry bears! The only way out is to trap them. Be mindful of papa bear "
     "since he will dash at pending walls. Your wallbuilder ends aren't fortified so keep your distance."},
    {"The caretakers", "1UP-ADR",
     "[75%] These Zorv atoms are tending to an atom with special needs. It is quite eccentric unless isolated, which "
     "seems to calm it down. Although that makes its caretakers run around like crazy looking for it..."},
};

}

// The span only points at the table, which has static storage and so outlives every user. It takes
// its length from the array, so a new preset needs no count to be changed. The extern declaration
// in the header gives this constant external linkage; a const at namespace scope would otherwise
// be private to its source file. With constinit the compiler refuses any initialiser that would
// have to run at start-up, so the span is already filled in when the initialisers of other static
// objects run, whatever their order.
constinit const std::span<const ModPreset> C::MOD_PRESETS = presets;
