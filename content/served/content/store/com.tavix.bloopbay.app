name=Bloop Bay
code=BLB
colour=#1f7ae0
accent=#8fd3ff
blurb=Swim, bloop and pop bubbles with a fish who never stops smiling!
