name=Dino Dig Crew
code=DDC
colour=#e07a1f
accent=#ffd08f
blurb=Dig up fossils with the friendliest dinosaur on the building site!
