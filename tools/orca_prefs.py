# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca set up as the scripts that listen to it need it, in a throw-away home."""
import json
import os


def prepare_orca(home):
    """Orca with its laptop layout (the desktop one takes the keypad), speaking into a null
    sound card through speech-dispatcher and espeak-ng, as on a machine without one."""
    with open(os.path.join(home, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    speechd = os.path.join(home, ".config/speech-dispatcher")
    os.makedirs(speechd, exist_ok=True)
    with open("/etc/speech-dispatcher/speechd.conf") as system, \
            open(os.path.join(speechd, "speechd.conf"), "w") as f:
        f.write(system.read() + '\nAudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
    prefs = os.path.join(home, ".local/share/orca")
    os.makedirs(prefs, exist_ok=True)
    general = {"keyboardLayout": 2, "enableBraille": False, "enableSpeech": True,
               "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"],
               "startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"]}
    with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
        json.dump({"general": general, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": dict(general, profile=["Default", "default"])}}, f)
