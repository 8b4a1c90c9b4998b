"""The sound effects: one recipe for each file of assets/SFX, built from the ingredients at the top."""
from random import uniform

from audio.synth import buzz, effect, layers, noise, play, ring, scatter, sine

TUNE_LOUDNESS = -9  # the victory and defeat tunes, which have scores

# Overtones of struck things.
BLADE = (1, 1.007, 1.48, 2.09, 2.76, 3.41, 4.3)
PLATE = (1, 1.59, 2.14, 2.3, 2.92, 3.6, 4.77, 6.1, 8.3)
WOOD = (1, 1.72, 2.57, 3.9, 5.4)
BELL = (1, 1.003, 2.32, 3.1, 4.25)

# General MIDI programs.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, CHIMES, HARP, TIMPANI, CHOIR, OOHS, STAB, BRASS = (
    8, 9, 11, 14, 46, 47, 52, 53, 55, 61)


def thud(seconds, pitch):
    """Driven, so that its overtones carry on a small loudspeaker."""
    return sine(seconds, (pitch * 2.2, pitch * 1.1, pitch * 0.9, pitch * 0.75, pitch * 0.7)).struck().drive(2.5)


def snap(seconds, pitch):
    return noise(seconds).band(pitch, 0.9).struck(0.0003)


def swish(seconds, sweep, q=2.5):
    return noise(seconds).band(sweep, q).shape(0.2, 0.7, 1, 0.45, 0.15, 0.04, 0)


def rumble(seconds, cutoff):
    return noise(seconds).low(cutoff).low(cutoff).flutter(22, 0.6)


def crackle(seconds, number):
    return scatter(seconds, number, lambda: snap(uniform(0.004, 0.015), uniform(1500, 6000)))


def rubble(seconds, number):
    return scatter(seconds, number, lambda: noise(uniform(0.03, 0.09)).band(uniform(350, 2200), 3).struck())


def bubbles(seconds, number, lowest, highest):
    def bubble():
        pitch = uniform(lowest, highest)
        return sine(uniform(0.04, 0.11), (pitch, pitch * 2.1)).struck(0.002)
    return scatter(seconds, number, bubble)


def sparkle(seconds, number):
    return scatter(seconds, number, lambda: ring(0.2, uniform(3000, 7000), (1, 1.51)), fade=18)


def flame(seconds, sweep):
    return noise(seconds).low(sweep, 1.4).flutter(45, 0.75).drive(2)


def cry(seconds, pitch, mouth, rasp, breath):
    """A throat at `pitch`, roughened by `rasp` (0 to 1) and `breath` (decibels), through the formants `mouth`."""
    throat = buzz(seconds, pitch, 0.012 + 0.07 * rasp).low(3200).flutter(110, rasp)
    air = noise(seconds).low(4000)
    voiced = layers((throat.edges(0.022), 0), (air, breath))
    return layers((voiced.formants(*mouth), 0), (throat.low(450).edges(0.022), -9)).shape(0.75, 1, 0.9, 0.6, 0.25, 0)


def creak(seconds, rate, box):
    return buzz(seconds, rate, 0.16).high(500).formants(*box, q=14).flutter(18, 0.5).shape(0.4, 1, 0.8, 1, 0)


def latch(pitch):
    return layers((ring(0.09, pitch, PLATE), 0), (snap(0.02, 3500), -2))


# Menus and the field

@effect(-17)
def ButtonClickRev():
    return layers((ring(0.06, 720, WOOD), 0), (snap(0.01, 4000), -8), (ring(0.09, 1080, WOOD), -5, 0.035))


@effect(-12)
def CashMachine():
    coins = scatter(0.4, 14, lambda: ring(0.16, uniform(3200, 5200), (1, 1.66, 2.3)))
    return layers((latch(620), -2), (latch(840), -4, 0.05), (swish(0.16, (500, 1200)), -10, 0.03),
                  (ring(1.1, 2093, BELL), 0, 0.13), (ring(1.0, 2637, BELL), -4, 0.14), (coins, -7, 0.2),
                  (ring(0.12, 170, WOOD), -6, 0.19)).room(25)


@effect(-12)
def DoorOpen1():
    """A key turns, the bolt drops and a heavy door swings."""
    return layers((latch(950), -5), (latch(700), -4, 0.08), (latch(330), 0, 0.19), (thud(0.16, 110), -5, 0.19),
                  (creak(0.7, (38, 70, 130, 105, 55), (520, 980, 1750)), -2, 0.3),
                  (ring(0.35, 105, WOOD), -1, 0.97), (snap(0.06, 700), -7, 0.97)).room(45)


@effect(-12)
def DoorOpen2():
    """A chest: the hasp, a short creak and a glint of what lies inside."""
    return layers((latch(1150), -2), (creak(0.28, (90, 190, 260), (800, 1500, 2500)), -4, 0.05),
                  (ring(0.16, 190, WOOD), -2, 0.31), (play(CELESTA, (81, 86, 90, 93), 0.06, 0.3), -2, 0.3),
                  (sparkle(0.45, 10), -16, 0.36)).room(35)


@effect(-9)
def FightStartRev2():
    """In E minor, the key of the battle theme that follows."""
    return layers((ring(0.5, 2300, BLADE), -9), (swish(0.4, (500, 2500, 6000)), -4), (play(STAB, (59,), hold=0.1), -3),
                  (play(STAB, (64, 52), hold=0.35), 0, 0.17), (play(TIMPANI, (40, 52)), -4, 0.17),
                  (play(48, (57,), drums=True), -10, 0.17)).room(45)


# Weapons and blows

@effect(-12)
def EffectWhoosh1():
    return layers((swish(0.26, (900, 3200, 1700, 800), 4), 0), (swish(0.24, (300, 700, 250)), -7),
                  (ring(0.25, 3400, BLADE), -23, 0.06))


@effect(-12)
def EffectWhoosh2():
    return layers((swish(0.38, (350, 1500, 800, 300), 4).throb(24, 0.4), 0), (swish(0.36, (130, 320, 110)), -3),
                  (swish(0.2, (3000, 5500, 2500), 6), -13, 0.04))


@effect(-10)
def SwordEffect1():
    """An axe: a short swing, a chop and a dull ring."""
    return layers((swish(0.14, (400, 1400, 700)), -6), (snap(0.09, 1900), 0, 0.06), (thud(0.2, 120), -3, 0.06),
                  (ring(0.5, 880, BLADE), -3, 0.06), (ring(0.1, 310, WOOD), -4, 0.06)).drive(1.6).room(20)


@effect(-11)
def SwordEffect3():
    """A slash: steel scrapes and sings."""
    scrape = noise(0.22).formants((3000, 5200), (4700, 7800), q=9).flutter(200, 0.6).struck(0.012)
    return layers((swish(0.17, (900, 3000, 1200)), -2), (scrape, 0, 0.02), (ring(0.55, 1870, BLADE), -4, 0.045),
                  (thud(0.09, 170), -11, 0.045)).room(20)


@effect(-11)
def WoodThump():
    return layers((ring(0.22, 205, WOOD), 0), (thud(0.2, 90), -4), (snap(0.04, 1300), -3),
                  (ring(0.1, 290, WOOD), -13, 0.07)).drive(2.2).room(18)


@effect(-10)
def MetalThump():
    """Also the sound of the stone spells, hence the grit."""
    return layers((ring(0.7, 233, PLATE), 0), (thud(0.32, 72), -2), (snap(0.07, 2200), -3),
                  (rubble(0.35, 12), -12, 0.04)).drive(2).room(30)


@effect(-10)
def Punch1():
    return layers((swish(0.07, (500, 1300)), -12), (thud(0.2, 98), 0, 0.03), (snap(0.07, 1500), 0, 0.03),
                  (noise(0.15).low((1400, 250)).struck(), -2, 0.03)).drive(2.6).room(12)


@effect(-12)
def BloodSplatter1():
    squelch = noise(0.3).band((2300, 1000, 600, 400), 3).flutter(90, 0.95).struck()
    return layers((squelch, 0), (thud(0.13, 125), -6), (snap(0.04, 3000), -6),
                  (bubbles(0.22, 9, 350, 1100), -10, 0.03)).drive(2.2)


# Fire, wind, water, thunder and earth

@effect(-10)
def FireWhoosh1():
    return layers((flame(0.95, (500, 3200, 1700, 900, 500, 300)).shape(0.35, 1, 0.7, 0.35, 0.12, 0), 0),
                  (thud(0.35, 65), -8), (crackle(0.85, 45), -6, 0.06)).room(25)


@effect(-11)
def FireWhoosh2():
    """The gale: gusts with a howl in them."""
    return layers((swish(1.15, (400, 1500, 800, 1700, 600, 350), 1.6).flutter(9, 0.4), 0),
                  (swish(1.2, (520, 880, 700, 1050, 600), 28), -2), (swish(1.0, (900, 1400, 1750, 1000), 32), -8, 0.1),
                  (swish(0.3, (250, 700, 300)), -4)).room(30)


@effect(-11)
def FireWhoosh3():
    """The water spells: a splash, a surge and bubbles."""
    return layers((noise(0.45).band((3500, 1500), 0.8).flutter(130, 0.8).struck(0.008), -1),
                  (swish(0.95, (400, 1500, 2400, 900), 1.1).flutter(35, 0.6), -2),
                  (bubbles(0.9, 60, 280, 1500), 0, 0.03), (sine(0.18, (130, 380)).struck(0.004), -4)).room(30)


@effect(-8)
def Explosion1():
    return layers((noise(1.2).low((4500, 900, 450, 250, 160)).flutter(40, 0.5).struck().drive(4), 0),
                  (thud(0.7, 55), -3), (snap(0.08, 2000), -3), (rumble(1.4, 190).shape(1, 0.7, 0.25, 0), -7),
                  (rubble(0.9, 26), -13, 0.2)).room(45)


@effect(-9)
def Explosion4():
    """A thunderclap, sharp enough to mark a perfect swing as well."""
    return layers((noise(0.4).high((2500, 500)).flutter(160, 0.9).struck().drive(3), -1),
                  (buzz(0.16, (2600, 500, 120), 0.3).struck(), -5), (thud(0.4, 75), -2, 0.01),
                  (snap(0.2, 1100), -4, 0.07), (rumble(1.0, (900, 300, 150)).shape(1, 0.6, 0.2, 0), -4)).room(40)


@effect(-10)
def SFXshakeV02():
    """The ground shudders; a current runs through it, since the jolt spell sounds this too."""
    return layers((rumble(1.1, 380).drive(2).throb(13, 0.75).shape(1, 1, 0.7, 0.3, 0), 0), (thud(0.4, 60), -3),
                  (buzz(0.7, (95, 70), 0.3).band(1800, 1).throb(13, 0.95).shape(1, 0.6, 0), -5),
                  (rubble(0.95, 34), -5)).room(30)


@effect(-11)
def SFXstaticyShockV02():
    """Static that freezes and splinters: the glacial tomb."""
    arc = buzz(0.65, (110, 150, 240), 0.35).high(900).flutter(55, 1).drive(3).shape(1, 0.7, 0.9, 0)
    shards = scatter(0.5, 26, lambda: ring(0.25, uniform(1700, 4600), (1, 1.73, 2.6)))
    return layers((arc, -5), (crackle(0.6, 70), -2), (snap(0.15, 3200), -1, 0.42), (thud(0.2, 120), -7, 0.42),
                  (shards, 0, 0.42)).room(45)


# Magic

@effect(-11)
def MagicSpell1():
    """Mending: a harp runs up into a warm chord."""
    return layers((play(HARP, (67, 71, 74, 79, 83, 86), 0.05, 0.4), 0), (play(OOHS, (67, 74, 79), hold=0.55), -8),
                  (play(CELESTA, (91, 95), 0.09, 0.3), -7, 0.3), (sparkle(0.7, 12), -19, 0.15)).room(50)


@effect(-11)
def MagicSpell4():
    """Both a hex and a level gained, so it climbs by whole tones: uncanny, but not sad."""
    swirl = buzz(0.7, (165, 330, 660)).band((500, 2600), 5).throb((9, 24), 0.8).shape(0.6, 1, 0.6, 0)
    return layers((play(VIBRAPHONE, (64, 68, 72, 76, 80, 84, 88), 0.055, 0.25), 0), (swirl, -6),
                  (play(GLOCKENSPIEL, (88, 95), hold=0.4), -6, 0.39), (thud(0.2, 110), -11)).room(50)


@effect(-11)
def MagicSpell5():
    """A staff looses a bolt."""
    return layers((sine(0.32, (2600, 1100, 620, 400, 300)).throb(48, 0.7).struck().drive(2), 0),
                  (swish(0.3, (4500, 1800, 700), 4), -4), (play(CELESTA, (93, 88), 0.04, 0.1), -4),
                  (sparkle(0.3, 8), -12)).room(30)


@effect(-12)
def MagicSpellLong1():
    """Rest and safety: the nurse, a checkpoint, a gift."""
    return layers((play(HARP, (50, 57, 62, 66, 69, 74, 78, 81), 0.07, 0.9), 0),
                  (play(CELESTA, (90, 88, 86, 93), 0.17, 0.5), -2, 0.55),
                  (play(OOHS, (62, 66, 69), hold=1.3), -8, 0.15), (sparkle(1.2, 16), -21, 0.5)).room(60)


@effect(-11)
def MagicSpellLong3():
    """Holy light: a bell, a choir and a shower of sparks."""
    return layers((play(CHIMES, (69,), hold=0.8), -4), (play(CHOIR, (69, 73, 76, 81), hold=0.95), 0),
                  (play(GLOCKENSPIEL, (100, 97, 93, 88, 85, 81), 0.08, 0.3), -7),
                  (swish(1.2, (2500, 7000, 9000), 3), -15)).room(60)


@effect(-9)
def SFXdarknessNewV02():
    """Dark spells, and the boss who steps up to fight."""
    drone = layers(*((buzz(1.7, (pitch, pitch * 0.8), 0.01), 0) for pitch in (55, 58.3, 82.4)))
    return layers((drone.low((350, 1500, 600, 150), 4).drive(2).shape(0.7, 1, 0.6, 0), -2), (thud(0.8, 50), -2),
                  (play(CHOIR, (50, 51, 56), hold=1.0), -3), (play(CHIMES, (50,), hold=0.9), -5),
                  (swish(1.4, (2800, 1200, 500, 250), 6).throb(7, 0.5), -8)).room(65)


@effect(-10)
def FieryPowerUp():
    """Cut off when the hero's charge ends, so it does its work early."""
    surge = layers(*((buzz(0.95, (pitch, pitch * 2, pitch * 3)), 0) for pitch in (82, 123.5)))
    return layers((surge.low((500, 3500), 3).throb((9, 26), 0.6).shape(0.6, 1, 1, 0.8, 0), 0), (thud(0.2, 80), -6),
                  (flame(1.0, (500, 1800, 4200)).shape(0.5, 1, 0.9, 0.6, 0), -3), (crackle(0.9, 35), -9)).room(30)


@effect(-9)
def SuperPowerUp():
    surge = layers(*((buzz(0.85, (pitch, pitch * 1.8, pitch * 4)), 0) for pitch in (110, 111.2, 165)))
    return layers((surge.low((700, 6000), 4).throb((12, 34), 0.5).shape(0.6, 0.8, 1, 1, 0.3), -3), (thud(0.35, 65), -3),
                  (play(GLOCKENSPIEL, (76, 81, 83, 88, 93, 95, 100), 0.09, 0.2), -7),
                  (play(BRASS, (57, 64, 69, 76), hold=0.4), 0, 0.68), (thud(0.4, 70), -3, 0.7),
                  (play(48, (57,), drums=True), -8, 0.7)).room(50)


# Monsters

@effect(-9)
def MonsterGrowl1():
    mouth = ((330, 620, 680, 380), (750, 1150, 1050, 700), 2300)
    return layers((cry(1.0, (62, 96, 88, 74, 50), mouth, 0.95, -7).throb((24, 31, 19), 0.6), 0),
                  (cry(0.9, (120, 175, 150, 95), mouth, 0.8, -5), -6), (rumble(1.0, 170).shape(0.5, 1, 0), -10)
                  ).drive(2.4).room(35)


@effect(-12)
def MonsterHiss1():
    breath = noise(0.8).formants((2600, 3500, 2900), (4600, 6000, 5200), 8000, q=4)
    return layers((breath.flutter(70, 0.35).shape(0.6, 1, 0.85, 0.5, 0.2, 0), 0), (snap(0.04, 1800), -6),
                  (cry(0.55, (620, 880, 540), (1300, 2500, 3600), 1, 0).throb(38, 0.8), -7)).room(22)


# The heroes, when struck

@effect(-12)
def FrogVoice2():
    """Kestro: 'Agh!'"""
    return cry(0.27, (205, 262, 228, 176, 140), ((760, 780, 600), (1350, 1250, 1150), 2600, 3500), 0.3, -13).room(12)


@effect(-12)
def GirlVoice1():
    """Ilvane, and the Spirit Princess: a clipped 'Hah!'"""
    mouth = ((920, 950, 780), (1550, 1400), 2950, 4100)
    return layers((noise(0.07).formants(*mouth).shape(0.5, 1, 0.4), -11),
                  (cry(0.23, (400, 455, 395, 305), mouth, 0.1, -15), 0, 0.03)).room(12)


@effect(-12)
def GirlVoice5():
    """Lulu: 'Eeya!'"""
    return cry(0.3, (500, 660, 620, 520, 420), ((480, 640, 980, 950), (2750, 2400, 1700, 1550), 3400), 0.06, -18).room(12)


@effect(-12)
def BigGuyGrunt1():
    """Rizevira: 'Hmph', through his teeth."""
    grunt = cry(0.29, (118, 134, 104, 78), ((560, 520, 300), (1150, 1050, 950), 2350), 0.55, -12)
    return layers((grunt.drive(1.8), 0), (noise(0.14).band(1300, 1).struck(0.02), -17, 0.21)).room(12)


@effect(-12)
def FrogGrunt2():
    """Billix: a nasal 'Yowch!'"""
    yelp = cry(0.33, (165, 225, 205, 150, 120), ((420, 740, 700, 400), (1950, 1500, 1100, 820), 2650), 0.4, -14)
    return layers((yelp, 0), (noise(0.11).band(3400, 2.5).struck(0.008), -12, 0.31)).room(12)


@effect(-12)
def BigGuyVocal2():
    """Vondermeat: an affronted 'Oh-oof!'"""
    oof = cry(0.44, (96, 142, 128, 92, 70), ((520, 500, 370, 320), (900, 860, 740, 700), 2400), 0.3, -16)
    return layers((oof.throb(8, 0.3).drive(1.5), 0), (noise(0.17).band(2600, 0.6).struck(0.03), -19, 0.35)).room(15)
